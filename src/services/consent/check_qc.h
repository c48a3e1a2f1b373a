#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace tindrel {

/// The gate before ads. Once a run, at the first word of the remote values, it has consent asked; then it starts
/// mediation, if the remote switch "hien_qc" allows.
class CheckQC final : public Component {
public:
    struct Parts {
        bool isEnableQC = true;  ///< The switch of a new install, until a fetch says otherwise.
    };

    explicit CheckQC(Parts parts) : _parts(parts) {}

    static Ref<CheckQC> Instance() { return *_instance; }

    void OnRemoteConfigFetched(bool isSuccess);
    void CheckQCState();
    static bool CheckCondition();

private:
    void OnCreate() override;
    static void StartAdsIfAllowed();

    static inline PerRun<Ref<CheckQC>> _instance;

    Parts _parts;
};

}  // namespace tindrel
