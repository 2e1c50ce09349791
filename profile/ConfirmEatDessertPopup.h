/*
 * Carries one dessert inventory record through the question: SetDessert stores it in the popup,
 * the answer goes out under this popup's own notification name, and GetDessert gives the stored
 * record back to whoever handles that answer.
 */
#pragma once
// "Eat this dessert now?": remembers the dessert the storage row offered.
#include "net/DessertInventoryEntity.h"
#include "profile/AnswerPopup.h"

namespace hexfeast {

class ConfirmEatDessertPopup : public AnswerPopup {
  public:
    static constexpr const char* ClassName = "ConfirmEatDessertPopup";
    static constexpr const char* NOTIFICATION_CONFIRM_EAT_DESSERT_POPUP =
        "NOTIFICATION_CONFIRM_EAT_DESSERT_POPUP";

    void SetDessert(const DessertInventoryEntity& dessert) { dessert_ = dessert; }
    const DessertInventoryEntity& GetDessert() const { return dessert_; }
    const char* AnswerNotification() const override { return NOTIFICATION_CONFIRM_EAT_DESSERT_POPUP; }

  private:
    DessertInventoryEntity dessert_;
};

}  // namespace hexfeast
