#pragma once
// A blank form and a skin file written from its text, as the program's loader meets them;
// the form that a preview shows of a skin's text.

#include "program/ombrelu.h"

#include "lenient/policy.h"
#include "platform/core/component.h"
#include "platform/forms/application.h"
#include "platform/forms/forms.h"
#include "platform/text/ustring.h"
#include "skintext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace testsupport {

class SkinFileTest : public ::testing::Test {
protected:
    /// `stem` names the scratch file; `skinText` is the skin as its text rendering.
    SkinFileTest(std::string_view stem, std::string_view skinText) : m_stem(stem), m_text(skinText) {}

    void SetUp() override
    {
        m_path = std::filesystem::temp_directory_path() / (m_stem + "-" + std::to_string(::getpid()) + ".bin");
        std::ofstream(m_path, std::ios::binary) << skinFromText(m_text);
        m_form.reset(platform::Application()->CreateForm<platform::TForm>());
    }
    void TearDown() override
    {
        m_form.reset();
        std::filesystem::remove(m_path);
    }

    /// The component of that name that the form owns, of class T.
    template <class T = platform::TComponent>
    T* find(std::u16string_view name) const
    {
        auto* component = platform::dynamicAs<T>(m_form->FindComponent(name));
        EXPECT_NE(component, nullptr) << platform::toUtf8(platform::String(name));
        return component;
    }

    std::string m_stem;
    std::string m_text;
    std::filesystem::path m_path;
    platform::OwnedPtr<platform::TForm> m_form;
};

/// The form that a preview shows of the skin `skinText`: read with a preview's
/// liberties, each line of which goes to `liberties` when given, and finished as a
/// preview finishes it.
inline platform::OwnedPtr<platform::TForm> previewOf(std::string_view skinText, std::vector<std::string>* liberties = nullptr)
{
    const auto path = std::filesystem::temp_directory_path() / ("tarnwick-preview-" + std::to_string(::getpid()) + ".bin");
    std::ofstream(path, std::ios::binary) << skinFromText(skinText);
    platform::OwnedPtr<platform::TForm> form(platform::Application()->CreateForm<platform::TForm>());
    const lenient::LenientPolicy policy([liberties](const std::string& line) {
        if (liberties) liberties->push_back(line);
    });
    OmbrelU::LoadComponentFromBinFile(form.get(), path.u16string(), policy);
    lenient::finishPreview(policy, *form);
    std::filesystem::remove(path);
    return form;
}

} // namespace testsupport
