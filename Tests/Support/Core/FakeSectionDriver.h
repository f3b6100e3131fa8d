#pragma once

#include <PellmoraCore/Sections/SectionDriving.h>

#include <functional>

namespace Pellmora::Testing {

/// Two boundaries that are nothing but their lengths.
class FakeSectionDriver final : public SectionDriving {
public:
    static constexpr SectionBoundaryWidths released{12, 12};

    Task<> prepare() override
    {
        if (!refusal.isEmpty())
            throw Error(refusal);
        prepared = true;
        co_return;
    }

    Task<bool> hasOwnedBoundaries() override { co_return prepared; }

    Task<> setWidths(SectionBoundaryWidths wanted) override
    {
        widths = wanted;
        co_return;
    }

    Task<SectionBoundaryWidths> readWidths() override
    {
        ++reads;
        co_return read ? co_await read() : widths;
    }

    Task<> release() override
    {
        ++releases;
        if (!stuck)
            widths = released;
        co_return;
    }

    bool prepared = false;
    SectionBoundaryWidths widths = released;
    int reads = 0;
    int releases = 0;

    QString refusal; ///< Makes `prepare` fail.
    bool stuck = false; ///< Makes `release` do nothing.
    std::function<Task<SectionBoundaryWidths>()> read; ///< Answers in place of the lengths.
};

} // namespace Pellmora::Testing
