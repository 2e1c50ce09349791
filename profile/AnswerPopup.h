#pragma once
// A yes/no dialog that posts its answer: Yes posts "result" true, No (and the back key) false, a
// tap on the background false when the dialog closes that way. Each closes the dialog first; the
// sender is the dialog. While it is closing, nothing answers.
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class AnswerPopup : public YesNoPopup {
  public:
    void OnClickButtonYes() override { Answer(true); }
    void OnClickButtonNo() override { Answer(false); }
    void OnClickBg() override {
        if (m_closeOnBgClick) Answer(false);
    }

  protected:
    virtual const char* AnswerNotification() const = 0;

  private:
    void Answer(bool result);
};

}  // namespace hexfeast
