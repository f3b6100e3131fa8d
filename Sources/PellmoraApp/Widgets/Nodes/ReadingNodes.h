/*
 * Declares nodes that keep no reading of their own: receive() fetches it through the services each
 * time.
 */
#pragma once

#include <PellmoraApp/Widgets/Nodes/LiveNode.h>

/// The nodes that answer any message with a reading of that moment.
namespace Pellmora {

class CPUNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;
};

class MemoryNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;
};

// Has two outputs, download and upload, which are sent together or not at all.
class NetworkNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;
};

class BatteryNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;
};

// Needs calendar access; without it, a message leads only to a report.
class NextEventNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;

private:
    // Called only once the calendar has loaded without failure, so an empty list truly means no
    // events.
    void emitNextEvent(const std::vector<ShelfCalendarEvent>& events, int hops);
};

class NowPlayingNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;

private:
    void emitNowPlaying(const ShelfMediaTrack& playing, int hops);
};

} // namespace Pellmora
