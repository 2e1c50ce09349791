#pragma once
// The popup templates of the content subsystem, registered under "Prefabs/Popup/" + class name
// like the frame's own.
namespace hexfeast {

class ContentPopups {
  public:
    // Localisation keys of the retry texts; the English text shows where a language lacks them.
    static constexpr const char* RetryDLCTextKey = "txt_retry_dlc_download";
    static constexpr const char* RetryLangTextKey = "txt_retry_lang_download";

    static void RegisterAll();
};

}  // namespace hexfeast
