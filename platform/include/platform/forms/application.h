#pragma once
// The application object, owner of the program's forms, and the screen: the list of
// the forms and data modules that exist, which naming a loaded form consults, and the
// references that reads left waiting for one of them.

#include "platform/core/component.h"
#include "platform/reader/pendingreferences.h"

#include <vector>

namespace platform {

class TCustomForm;
class TDataModule;

class TScreen : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;

    /// Every form that exists, shown or not, in order of creation; a form shown inside
    /// another form's window is left out.
    std::vector<TCustomForm*> Forms() const;
    const std::vector<TDataModule*>& DataModules() const noexcept { return m_dataModules; }

    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void AddDataModule(TDataModule* module);
    void RemoveDataModule(TDataModule* module);

    /// The references that reads left waiting for a form or data module of this screen.
    TPendingReferences& PendingReferences() noexcept { return m_pendingReferences; }

    /// The screen's logical resolution, to which forms designed at another scale: 96
    /// unless the program that shows them says otherwise.
    int PixelsPerInch() const noexcept { return m_pixelsPerInch; }
    void SetPixelsPerInch(int value) noexcept { m_pixelsPerInch = value > 0 ? value : 96; }

private:
    int m_pixelsPerInch = 96;
    std::vector<TCustomForm*> m_forms;
    std::vector<TDataModule*> m_dataModules;
    TPendingReferences m_pendingReferences;
};

/// The application object: it owns the main form (and any other form created through
/// it). Its title defaults to the program file's name (see SetExeName).
class TApplication : public TComponent {
    PLATFORM_CLASS(TComponent)
public:
    using TComponent::TComponent;

    /// The form whose closing ends the message loop: the first form created through
    /// CreateForm.
    TCustomForm* MainForm() const noexcept { return m_mainForm; }
    /// Creates a form of the class, owned by the application object; the first becomes
    /// the main form.
    TCustomForm* CreateForm(const ClassInfo& formClass);
    /// A form goes: the main form stops being one, however it is destroyed (the
    /// application's DestroyComponents takes it out of the list without a notice).
    void FormDestroyed(const TCustomForm* form) noexcept
    {
        if (form == m_mainForm) m_mainForm = nullptr;
    }
    template <class T>
    T* CreateForm()
    {
        return static_cast<T*>(CreateForm(T::classInfo()));
    }

    /// The title: the program file's name without its folder, cut before its first
    /// period, every character after the first in lower case (ASCII letters).
    const String& Title() const noexcept { return m_title; }
    /// Takes the program file's path and sets the default title from it.
    void SetExeName(std::u16string_view path);
    const String& ExeName() const noexcept { return m_exeName; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TCustomForm* m_mainForm = nullptr;
    String m_title;
    String m_exeName;
};

/// The process's screen and application objects, made on first use.
TScreen* Screen();
TApplication* Application();

} // namespace platform
