/*
 * Keeps the lists of forms and data modules on the screen object, and creates forms and tracks the
 * main form on the application object. Both objects are made on first use and never deleted here,
 * so they stay reachable while other objects are torn down.
 */
#include "platform/forms/application.h"

#include "platform/core/modulenames.h"
#include "platform/forms/forms.h"

#include <algorithm>

namespace platform {

PLATFORM_CLASS_RECORD(TScreen, module::Forms)
PLATFORM_CLASS_RECORD(TApplication, module::Forms)

std::vector<TCustomForm*> TScreen::Forms() const
{
    // Forms placed inside another control stay registered in m_forms but are left out of the
    // result, which is a fresh copy that callers may change.
    std::vector<TCustomForm*> forms;
    for (TCustomForm* form : m_forms)
        if (!form->Parent()) forms.push_back(form);
    return forms;
}

void TScreen::AddForm(TCustomForm* form) { m_forms.push_back(form); }
void TScreen::RemoveForm(TCustomForm* form) { std::erase(m_forms, form); }
void TScreen::AddDataModule(TDataModule* module) { m_dataModules.push_back(module); }
void TScreen::RemoveDataModule(TDataModule* module) { std::erase(m_dataModules, module); }

TCustomForm* TApplication::CreateForm(const ClassInfo& formClass)
{
    // The cast is unchecked, so formClass has to describe TCustomForm or a descendant. The first
    // form created becomes the main form.
    auto* form = static_cast<TCustomForm*>(formClass.createComponent(this));
    if (!m_mainForm) m_mainForm = form;
    return form;
}

void TApplication::SetExeName(std::u16string_view path)
{
    m_exeName = String(path);
    std::u16string_view name = path;
    if (const auto slash = name.find_last_of(u"/\\"); slash != std::u16string_view::npos) name.remove_prefix(slash + 1);
    // Cuts at the first dot, not the last: "C:\Apps\MYTOOL.v2.EXE" gives "MYTOOL", which the loop
    // below turns into "Mytool". The first letter and non-ASCII letters keep their case.
    if (const auto dot = name.find(u'.'); dot != std::u16string_view::npos) name = name.substr(0, dot);
    m_title = String(name);
    for (std::size_t i = 1; i < m_title.size(); ++i)
        if (m_title[i] >= u'A' && m_title[i] <= u'Z') m_title[i] = static_cast<char16_t>(m_title[i] - u'A' + u'a');
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation)
{
    // Only a main form that goes away stops being one: the loader re-files it under the
    // application object, which removes it for a moment.
    if (Operation == opRemove && AComponent == m_mainForm && AComponent->isDestroying()) m_mainForm = nullptr;
    TComponent::Notification(AComponent, Operation);
}

TScreen* Screen()
{
    static TScreen* screen = new TScreen(nullptr);
    return screen;
}

TApplication* Application()
{
    static TApplication* application = new TApplication(nullptr);
    return application;
}

} // namespace platform
