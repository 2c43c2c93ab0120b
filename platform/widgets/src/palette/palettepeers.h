#pragma once
// What the widgets of the palette's families share: the platform's 3-D edges, the texts
// of string lists and captions, the colours that colour boxes offer, a widget that its
// peer paints, and the makers of each family's peers, which the table of palette classes
// (palette.cpp) chooses among.

#include "../peers.h"

#include "widgets/convert.h"

#include "lenient/palette.h"
#include "lenient/palettekeys.h"

#include <QPainter>

#include <functional>
#include <memory>
#include <vector>

namespace widgets::palette {

namespace pal = lenient::pal;

// The colours of 3-D edges on the platform: the lit side, the shaded side and the dark
// shadow.
inline const QColor EdgeLight(255, 255, 255);
inline const QColor EdgeShadow(160, 160, 160);
inline const QColor EdgeDark(105, 105, 105);

/// A frame one pixel wide: `topLeft` on the top and left edges, `bottomRight` on the
/// others.
void drawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);
/// Draws a bevel of the cut `cut` `width` pixels wide inside `r`; returns what is left
/// inside it.
QRect drawBevel(QPainter& painter, QRect r, platform::TBevelCut cut, int width);
QStringList linesOf(const platform::TStrings* strings);
/// The caption with its accelerator marks taken out ("&&" shows one ampersand).
QString withoutAccelerators(const QString& caption);

/// A colour that a colour box or colour list offers: its name as shown and its value.
struct ColorEntry {
    QString name;
    std::int32_t color;
    bool custom = false;
};
/// The colours that a colour box or list of the style `style` offers, in its order: the
/// default and none entries, the sixteen standard colours, the four extra ones, the
/// system colours.
std::vector<ColorEntry> colorEntries(std::uint32_t style);
/// The entry that shows `selected`: the one of its colour, or else the custom entry
/// (which then takes that colour); -1 when there is neither.
int selectedEntry(std::vector<ColorEntry>& entries, std::int32_t selected);
/// A small square of a colour, framed, for a colour item.
QIcon swatch(const QColor& color);
/// The text alignment of a cell of a row (a status panel, a header section): centred
/// in height, placed across as `alignment` says.
int cellAlignment(platform::TAlignment alignment);

/// A widget that its peer paints.
class Painted : public Peered<QWidget> {
public:
    using Peered<QWidget>::Peered;
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!paint) return;
        QPainter painter(this);
        paint(painter);
    }
};

/// A peer whose widget it paints itself.
class PaintedPeer : public ControlPeer {
public:
    PaintedPeer(platform::TControl& control, QWidget* home) : ControlPeer(control, new Painted(home))
    {
        m_painted = static_cast<Painted*>(m_widget.data());
        m_painted->peer = this;
        m_painted->paint = [this](QPainter& painter) { paint(painter); };
    }

protected:
    virtual void paint(QPainter& painter) = 0;
    void applyText() override { m_painted->update(); }
    bool applyOwn(const platform::TPropInfo& key) override
    {
        if (!ControlPeer::applyOwn(key)) m_painted->update();
        return true;
    }
    QRect rect() const { return m_painted->rect(); }
    QColor text() const { return m_painted->palette().color(QPalette::WindowText); }

    Painted* m_painted;
};

// Containers.
std::unique_ptr<ControlPeer> panelPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> groupBoxPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> scrollBoxPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> pageControlPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> tabControlPeer(platform::TControl& control, QWidget* home);
// Buttons.
std::unique_ptr<ControlPeer> bitBtnPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> speedButtonPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> toolButtonPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> checkBoxPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> radioButtonPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> navigatorPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> mediaPlayerPeer(platform::TControl& control, QWidget* home);
// Editors.
std::unique_ptr<ControlPeer> comboBoxPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> memoPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> spinEditPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> dateTimePickerPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> upDownPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> staticTextPeer(platform::TControl& control, QWidget* home);
// Lists and grids.
std::unique_ptr<ControlPeer> listBoxPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> gridPeer(platform::TControl& control, QWidget* home);
/// A list view in the report style, and a tree view.
std::unique_ptr<ControlPeer> treeViewPeer(platform::TControl& control, QWidget* home);
/// A list view in the icon, small icon or list style.
std::unique_ptr<ControlPeer> iconViewPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> headerPeer(platform::TControl& control, QWidget* home);
// Bars.
std::unique_ptr<ControlPeer> progressBarPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> trackBarPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> statusBarPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> toolBarPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> coolBarPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> controlBarPeer(platform::TControl& control, QWidget* home);
// Graphic controls.
std::unique_ptr<ControlPeer> bevelPeer(platform::TControl& control, QWidget* home);
std::unique_ptr<ControlPeer> shapePeer(platform::TControl& control, QWidget* home);
/// Paint boxes and splitters show what lies below them.
std::unique_ptr<ControlPeer> emptyPeer(platform::TControl& control, QWidget* home);

} // namespace widgets::palette
