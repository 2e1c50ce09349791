#pragma once
// The message bus's developer scenes, drawn with the immediate-mode interface: the bus workbench
// and the record-and-playback scene.
namespace hexfeast {

class BusDemoScenes {
  public:
    static constexpr const char* kWorkbench = "BusWorkbench";
    static constexpr const char* kRecordPlayback = "RecordPlayback";
    static void Register();
};

}  // namespace hexfeast
