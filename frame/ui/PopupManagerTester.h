#pragma once
// The scripted popup tester: its tasks drive the popup manager with the two test dialogs, a short
// pause between the steps. TestAdd runs when the scene starts; the others are started by name.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace hexfeast {

class PopupManagerTester : public engine::Component {
  public:
    float m_waitTime = 0.2f;  // seconds between the steps

    void Start() override;
    // Starts the task of that name ("TestQueue", "FreeTest3", ...); false when there is none.
    bool StartTask(const std::string& name);

  private:
    engine::Task TestAdd();
    engine::Task TestDestroy();
    engine::Task TestQueue();
    engine::Task TestSubPopup();
    engine::Task TestSortOrder();
    engine::Task FreeTest();
    engine::Task FreeTest2();
    engine::Task FreeTest3();

    engine::WaitForSeconds Pause() const;
    static void DestroyToppest(int times);
};

}  // namespace hexfeast
