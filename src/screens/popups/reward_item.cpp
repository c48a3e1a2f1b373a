/*
 * Fills a reward tile. A quantity of zero or less hides the amount, and the unit mark needs both a
 * positive quantity and an infinite heart.
 */
#include "screens/popups/reward_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace tindrel {

void RewardItem::SetData(const ChestReward& data, Picture icon) {
    _parts.icon->SetPicture(std::move(icon));
    _parts.amountText->SetText(std::to_string(data.Quantity));
    _parts.amountText->Self().SetActive(data.Quantity > 0);
    _parts.hoursMark->SetActive(data.Quantity > 0 && data.Type == ChestRewardType::INFINITE_HEART);
}

}  // namespace tindrel
