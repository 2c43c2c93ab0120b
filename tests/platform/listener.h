#pragma once
// A peer for tests of the model: it writes down the property changes it hears of.

#include "platform/core/component.h"

#include <string>
#include <vector>

namespace testsupport {

class Listener : public platform::ComponentPeer {
public:
    explicit Listener(std::vector<std::string>& log) : m_log(log) {}
    void propertyChanged(const platform::TPropInfo& key) override { m_log.emplace_back(key.Name); }

private:
    std::vector<std::string>& m_log;
};

} // namespace testsupport
