// The index of owned components by name, on its own: hashes chosen by where their probes
// start, checked after every step against a plain multimap of what was filed.

#include "core/nameindex.h"

#include "platform/core/component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

/// A hash by where its probe starts in a table of 16 places (the table's first size)
/// and which of the hashes starting there it is.
struct Spot {
    std::size_t home;
    // Counts from 0, in ascending order of the hashes.
    int nth;
    friend bool operator<(const Spot& a, const Spot& b) { return std::pair(a.home, a.nth) < std::pair(b.home, b.nth); }
};
// Place 15 is the last of 16, so hashes that collide there probe on past the end and compete with
// those at home at place 0. The one in the middle is for collisions away from the wrap.
constexpr Spot Last0{15, 0}, Last1{15, 1}, Last2{15, 2}, First0{0, 0}, First1{0, 1}, Mid0{7, 0};

struct Step {
    bool insert;
    Spot key;
    // An index into the test's components. The cases use 1 to 4, as 0 is filed before the first
    // step.
    int component;
};
Step in(Spot key, int component) { return {true, key, component}; }
Step out(Spot key, int component) { return {false, key, component}; }

/// The nth hash whose probe starts at `home` in a table of 16 places.
std::size_t hashAt(Spot key)
{
    // Declared before the index that holds a pointer to it, so it is destroyed after that index.
    static TComponent any(nullptr);
    static const std::unique_ptr<NameIndex> sixteen = [] {
        auto index = std::make_unique<NameIndex>();
        // Filing one component gives the table its 16 places, the size that homeOf is asked about
        // below.
        index->insert(0, &any);
        return index;
    }();
    int seen = 0;
    // The loop has no upper limit, so the home asked for must be below 16. The counter moves on
    // only when the home matches: for nth 1 the first match raises it to 1 and the second match is
    // returned.
    for (std::size_t hash = 1;; ++hash)
        if (sixteen->homeOf(hash) == key.home && seen++ == key.nth) return hash;
}

std::vector<TComponent*> found(const NameIndex& index, std::size_t hash)
{
    std::vector<TComponent*> all;
    index.find(hash, [&](TComponent* c) {
        all.push_back(c);
        // Returning false keeps the search going, so it collects all components under the hash and
        // not just the first.
        return false;
    });
    // The order in which probing meets the components is not part of what is tested, so both sides
    // are sorted before they are compared.
    std::sort(all.begin(), all.end());
    return all;
}

using Filed = std::multimap<std::size_t, TComponent*>;

void unfile(Filed& filed, std::size_t hash, const TComponent* component)
{
    for (auto [it, end] = filed.equal_range(hash); it != end; ++it)
        if (it->second == component) {
            // At most one pair goes, and the loop ends at once because the iterator is no longer
            // valid. If the pair is not there nothing changes, which is also what the cases demand
            // of the index.
            filed.erase(it);
            return;
        }
}

/// Checks every hash against what is filed.
void check(const NameIndex& index, const Filed& filed, const std::vector<std::size_t>& hashes, const std::string& where)
{
    // The size also catches an entry lost or doubled under a hash that is not in the list.
    EXPECT_EQ(index.size(), filed.size()) << where;
    for (std::size_t hash : hashes) {
        std::vector<TComponent*> expected;
        for (auto [it, end] = filed.equal_range(hash); it != end; ++it) expected.push_back(it->second);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found(index, hash), expected) << where << ", hash " << hash;
    }
}

} // namespace

TEST(NameIndex, FindsWhatIsFiledAfterEveryStep)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Taking a component out must not cut off those that probed past its place. In "removal across
    // the wrap", Last1 and Last2 share the home of Last0 and cannot all sit at place 15, yet they
    // must still be found once Last0 is gone. The second out(Mid0, 2) in the first case removes
    // something already gone and must change nothing.
    const Case cases[] = {
        {"colliding hashes",
         {in(Mid0, 1), in(Mid0, 2), in(Mid0, 3), out(Mid0, 2), out(Mid0, 2), in(Mid0, 2), out(Mid0, 1), out(Mid0, 3),
          out(Mid0, 2)}},
        {"removal across the wrap",
         {in(Last0, 1), in(Last1, 2), in(Last2, 3), in(First0, 4), out(Last0, 1), out(First0, 4), out(Last2, 3),
          out(Last1, 2)}},
        {"removal of one that wrapped, before one at home at the start",
         {in(Last0, 1), in(Last1, 2), in(First0, 3), in(First1, 4), out(Last1, 2), out(First0, 3), in(Last1, 2)}},
        {"removal at the last place, the first one free",
         {in(Last0, 1), in(First0, 2), out(First0, 2), out(Last0, 1), in(First0, 2), in(Last0, 1), out(First0, 2)}},
        {"colliding hashes across the wrap",
         {in(Last0, 1), in(Last0, 2), in(Last0, 3), in(First0, 4), out(Last0, 1), out(Last0, 3), out(First0, 4)}},
        {"rename: out under the old hash, in under the new",
         {in(Mid0, 1), in(Last0, 2), out(Mid0, 1), in(Last0, 1), out(Last0, 2), in(Mid0, 2)}},
        {"a component not filed under the hash",
         {in(Last0, 1), in(First0, 2), out(Last0, 2), out(First1, 1), out(Mid0, 1)}},
    };
    std::vector<std::unique_ptr<TComponent>> components;
    for (int i = 0; i <= 4; ++i) components.push_back(std::make_unique<TComponent>(nullptr));
    const std::vector<Spot> keys{Last0, Last1, Last2, First0, First1, Mid0};
    std::vector<std::size_t> hashes;
    // Every key is looked up after each step, also those a case does not file, which must give an
    // empty result.
    for (Spot key : keys) hashes.push_back(hashAt(key));
    for (const Case& c : cases) {
        NameIndex index;
        Filed filed;
        // One component filed from the start, so that the table has its first size.
        index.insert(hashAt(Mid0) + 1000003, components[0].get());
        // The reference gets the same pair because check compares sizes: both hold 1 before the
        // first step.
        filed.emplace(hashAt(Mid0) + 1000003, components[0].get());
        int n = 0;
        for (const Step& step : c.steps) {
            const std::size_t hash = hashAt(step.key);
            TComponent* component = components[static_cast<std::size_t>(step.component)].get();
            if (step.insert) {
                index.insert(hash, component);
                filed.emplace(hash, component);
            } else {
                index.erase(hash, component);
                unfile(filed, hash, component);
            }
            // A case holds at most four components besides the one filed at the start, so the
            // table should not need to grow.
            ASSERT_EQ(index.capacity(), 16u) << c.name; // the homes above hold
            check(index, filed, hashes, std::string(c.name) + ", step " + std::to_string(++n));
        }
    }
}

TEST(NameIndex, ManyComponentsSharingHashesAsTheTableGrowsAndEmpties)
{
    constexpr int Count = 20000;
    std::vector<std::unique_ptr<TComponent>> components;
    for (int i = 0; i < Count; ++i) components.push_back(std::make_unique<TComponent>(nullptr));
    // Five components to each hash.
    const auto hashOf = [](int i) { return static_cast<std::size_t>(i % (Count / 5)) * 2654435761u; };
    std::vector<std::size_t> hashes;
    for (int i = 0; i < Count / 5; ++i) hashes.push_back(hashOf(i));
    hashes.push_back(12345); // never filed
    NameIndex index;
    Filed filed;
    for (int i = 0; i < Count; ++i) {
        index.insert(hashOf(i), components[static_cast<std::size_t>(i)].get());
        filed.emplace(hashOf(i), components[static_cast<std::size_t>(i)].get());
    }
    check(index, filed, hashes, "all filed");
    // Because 4000 leaves remainder 1 when divided by 3, the five components of a hash differ in
    // their remainders. Each hash thus loses one or two of them and keeps the others, which must
    // stay reachable.
    for (int i = 0; i < Count; i += 3) {
        index.erase(hashOf(i), components[static_cast<std::size_t>(i)].get());
        unfile(filed, hashOf(i), components[static_cast<std::size_t>(i)].get());
    }
    check(index, filed, hashes, "a third taken out");
    // This runs over all components, including the third that is already out, so erasing an absent
    // one must do no harm to the rest or to the size.
    for (int i = 0; i < Count; ++i) index.erase(hashOf(i), components[static_cast<std::size_t>(i)].get());
    filed.clear();
    check(index, filed, hashes, "all taken out");
}
