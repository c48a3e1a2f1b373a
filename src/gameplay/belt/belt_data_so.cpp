/*
 * Looks up a belt by using its id as an index; the pointer lies inside NewBelts, so changing that
 * vector can invalidate it.
 */
#include "gameplay/belt/belt_data_so.h"

#include "services/sdk/qv_data.h"

namespace tindrel {

const Template<BeltController>* BeltDataSO::CheckBeltID(int beltId) const {
    if (!QuorvaneSDK::QV_Data::GetBoolData(QuorvaneSDK::QV_Config::REMOTE_ENABLE_ALT_BELT)) return nullptr;
    return beltId >= 0 && beltId < std::ssize(NewBelts) ? &NewBelts[beltId] : nullptr;
}

}  // namespace tindrel
