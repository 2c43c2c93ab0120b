#pragma once
// The palette panel: the classes a new component can be of, by group, each with an icon.
// Picking one arms the canvas, whose next click places a component of it.

#include <QToolBox>

#include <functional>
#include <string>

class QListWidget;

namespace designer {

class PalettePanel : public QToolBox {
public:
    explicit PalettePanel(QWidget* parent = nullptr);

    /// Told of the class picked; empty when the pick was taken back.
    std::function<void(const std::string& className)> onPicked;
    /// Takes the pick back (once the canvas has placed it).
    void clearPick();

private:
    std::vector<QListWidget*> m_lists;
};

} // namespace designer
