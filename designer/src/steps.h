#pragma once
// The steps of the designer's history, shared by the files of the document that make
// them. Each step is done when it is made; undo and redo take it back and do it again.

#include "document.h"

#include <memory>
#include <vector>

namespace designer {

class Step {
public:
    virtual ~Step() = default;
    virtual void undo() = 0;
    virtual void redo() = 0;

    /// The selection before the step, which undo gives back, and the one that the step
    /// left (as it stood when the step was undone), which redo gives back.
    std::vector<TComponent*> selectionBefore, selectionAfter;
};

/// Components just put on the form (`roots`, with what they hold): a step whose undo
/// takes them off it again and whose redo puts them back. `stored` (may be null) forgets
/// them when the step goes while they are off the form.
std::unique_ptr<Step> additionStep(TForm& form, platform::StoredForm* stored, const std::vector<TComponent*>& roots);

} // namespace designer
