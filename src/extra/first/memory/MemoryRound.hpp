#pragma once

#include <set>

namespace larkmoor {

class Random;

/// The rules of a round of the memory puzzle: six of sixteen cards are to be found again, in any
/// order. Cards are numbered from 0.
class MemoryRound {
public:
    static constexpr int CARDS = 16;
    static constexpr std::size_t CARDS_TO_FIND = 6;

    enum class Verdict { Found, Won, Missed };

    explicit MemoryRound(Random& random);

    const std::set<int>& stillToFind() const { return stillToFind_; }
    Verdict guess(int card);

private:
    std::set<int> stillToFind_;
};

} // namespace larkmoor
