#pragma once

namespace Pellmora {

/// Adds up the turns of a wheel into whole notches. A fine wheel or a touchpad sends a notch in parts, and a program
/// that hears of the wheel as a button would take each part for a notch.
class WheelNotches {
public:
    /// In eighths of a degree, as the turns come.
    static constexpr int notch = 120;

    /// The notches that this turn completes, negative towards the user. A part left over waits for more turns the
    /// same way, and is dropped when the wheel turns back.
    [[nodiscard]] int add(int turn)
    {
        if ((turn > 0 && m_rest < 0) || (turn < 0 && m_rest > 0))
            m_rest = 0;
        m_rest += turn;
        const int notches = m_rest / notch;
        m_rest -= notches * notch;
        return notches;
    }

private:
    int m_rest = 0;
};

} // namespace Pellmora
