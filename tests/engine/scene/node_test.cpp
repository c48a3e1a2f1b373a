/*
 * Drives the engine's node tree and checks it mostly through one shared text. Each Probe appends
 * "name.call " to that text at every step of its life and then runs the hook a test set for that
 * step. Calls() empties the text as it returns it, so an expectation covers what happened since
 * the last Calls(). The later tests leave the text aside and compare world and local poses, and
 * the last ones check the rotation helpers by themselves.
 */
#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

/// Writes each call of its life to a shared record, and runs what a test has hooked to that call.
struct Probe : Component, PerFrame {
    Probe(std::string& shared, std::string label) : record(shared), name(std::move(label)) {}

    // The hook is taken out of the map before it runs, so it fires once per setting even if it
    // leads back to the same call. Nothing of the probe is touched after the hook, which may
    // therefore destroy the probe. Looking up a call without a hook adds an empty entry.
    void Note(const std::string& call) {
        record += name + "." + call + " ";
        CallIfSet(std::exchange(hooks[call], nullptr));
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& record;
    std::string name;
    std::map<std::string, Callback> hooks;
};

class NodeTest : public EngineFixture {
protected:
    // Probes still alive write their last calls into record when the engine goes. The members of
    // this class die before those of the base, so the engine has to be dropped here, while record
    // still exists.
    ~NodeTest() override { engine.reset(); }

    Probe& AddProbe(Node& parent, const std::string& name) { return parent.AddChild(name).Add<Probe>(record, name); }
    std::string Calls() { return std::exchange(record, {}); }

    std::string record;
};

TEST_F(NodeTest, ATemplateIsCreatedWholeBeforeAnyOfItIsEnabled) {
    // Nothing is called while the template is being built. Afterwards the create calls of all
    // active nodes come before the first enable. The disabled probe is created but not enabled,
    // and the one on the inactive node gets no call at all.
    Instantiate([this](Node& root) {
        AddProbe(root, "a");
        AddProbe(root, "off").SetEnabled(false);
        AddProbe(root, "hidden").Self().SetActive(false);
        EXPECT_EQ(Calls(), "");
    });
    EXPECT_EQ(Calls(), "a.create off.create a.enable ");
    RunFrames(2);
    EXPECT_EQ(Calls(), "a.start a.update a.update ");
}

TEST_F(NodeTest, StartWaitsUntilEnabledAndTogglingNeverDoublesAStep) {
    Node& parent = NewNode();
    AddProbe(parent, "a");
    // The node goes inactive before its first frame, so it has been enabled and disabled but not
    // started.
    parent.SetActive(false);
    RunFrames();
    EXPECT_EQ(Calls(), "a.create a.enable a.disable ");

    for (const char* expected : {"a.start a.update ", "a.update "}) {
        for (const bool active : {true, false, true}) parent.SetActive(active);
        // Drops the enable and disable calls of the toggling, leaving what the frame itself makes.
        // The first round still owes the start; the second gives one update, however often the
        // node was switched.
        Calls();
        RunFrames();
        EXPECT_EQ(Calls(), expected);
    }
}

TEST_F(NodeTest, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Probe> probe = AddProbe(NewNode(), "a");
    // The node is marked twice, by itself and through its parent, yet the record shows one disable
    // and one destroy. It still gets its start and update in that frame.
    probe->Self().Destroy();
    probe->Self().Parent()->Destroy();
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_FALSE(probe);
    EXPECT_EQ(Calls(), "a.create a.enable a.start a.update a.disable a.destroy ");
}

TEST_F(NodeTest, AnyCallMayDestroyTheWholeTree) {
    for (const std::string call : {"create", "enable", "start", "update", "disable", "destroy"}) {
        SCOPED_TRACE(call);
        const Ref<Node> root = NewNode();
        // Children added to an active node are created at once. With the root inactive, the hook
        // can be set before even the create call takes place.
        root->SetActive(false);
        Probe& first = AddProbe(*root, "a");
        AddProbe(*root, "b");
        // The hook holds its own Ref, so it doesn't depend on the loop variable or on the probe
        // that runs it.
        first.hooks[call] = [root] { root->DestroyNow(); };

        root->SetActive(true);
        RunFrames();
        // The disable and destroy calls don't come in an ordinary frame, so for these two the root
        // is still there and the probe is destroyed by hand to set them off. In the other cases
        // the root has gone, and first must not be touched.
        if (root) first.Self().DestroyNow();
        RunFrames();

        EXPECT_FALSE(root);
        const std::string calls = Calls();
        // Gives 0, 1, or 2 for two and more, by comparing the first and the last place found.
        const auto count = [&calls](const std::string& what) {
            const std::size_t at = calls.find(what);
            return at == calls.npos ? 0 : at == calls.rfind(what) ? 1 : 2;
        };
        EXPECT_EQ(count("a.destroy"), 1) << calls;
        // How far b gets depends on the call that ended the tree, so just the pairs are compared:
        // a probe that was not created must not be destroyed, and one that was enabled must be
        // disabled.
        for (const std::string name : {"a", "b"}) {
            EXPECT_EQ(count(name + ".create"), count(name + ".destroy")) << calls;
            EXPECT_EQ(count(name + ".enable"), count(name + ".disable")) << calls;
        }
    }
}

TEST_F(NodeTest, AChildHandedBackDuringItsParentsDestructionLivesOn) {
    Probe& owner = AddProbe(NewNode(), "owner");
    Probe& pooled = AddProbe(owner.Self(), "pooled");
    // Runs inside the owner's destroy call, when the destruction of the subtree is already under
    // way. Moving the child to no parent at that moment must take it out of it.
    owner.hooks["destroy"] = [&] { pooled.Self().SetParent(nullptr); };
    owner.Self().DestroyNow();

    EXPECT_THAT(Calls(), testing::Not(testing::HasSubstr("pooled.destroy")));
    RunFrames();
    // The child had seen no frame before, so its start is still due here.
    EXPECT_EQ(Calls(), "pooled.start pooled.update ");
}

TEST_F(NodeTest, ASceneLoadSparesOnlyWhatIsKept) {
    const Ref<Node> kept = NewNode();
    const Ref<Node> lost = NewNode();
    World::Get().KeepAcrossScenes(*kept);
    // The builder fails the test if it runs at all: the load removes lost, the owner of the
    // request, before the popup would be built.
    Catalogue::Get().Add("Popup", [](Node&) { ADD_FAILURE() << "built for an owner that has gone"; });
    Catalogue::Get().InstantiateAsync("Popup", lost, [](Node*) {});
    Scenes::Get().Define(1, "Home", [this](Node& root) { AddProbe(root, "home"); });
    Scenes::Get().Load(1);
    // Load leaves the old scene standing until the next frame.
    EXPECT_TRUE(lost);

    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Calls(), "home.create home.enable home.start home.update ");
}

TEST_F(NodeTest, WorldPosesFollowAncestorsAndSurviveReparenting) {
    Node& parent = NewNode();
    Node& child = parent.AddChild().AddChild().SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(0, 0, 1));
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about Y to (2, 0, 0) and
    // moved by 5 to (7, 0, 0). The node between them has no pose of its own.
    parent.SetLocalPosition({5, 0, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
    EXPECT_THAT(child.Position(), IsNear(7, 0, 0));

    // A plain SetParent keeps the world pose, so position, direction and scale must come out as
    // before, although the new parent is turned and scaled by 4.
    child.SetParent(&NewNode().SetLocalRotation(Euler(30, 0, 45)).SetLocalScale(4));
    EXPECT_THAT(child.Position(), IsNear(7, 0, 0));
    EXPECT_THAT(child.Rotation() * FORWARD, IsNear(RIGHT));
    EXPECT_THAT(child.WorldScale(), IsNear(2, 2, 2));
    // The parent would become a child of its own child, and such a ring is refused.
    EXPECT_THROW(child.Parent()->SetParent(&child), std::logic_error);
}

TEST_F(NodeTest, WorldPointsComeBackToTheSameLocalOnesAfterEveryMove) {
    Node& grandparent = NewNode().SetLocalPosition({1, 2, 3}).SetLocalRotation(Euler(10, 20, 30));
    Node& parent = grandparent.AddChild().SetLocalRotation(Euler(0, 90, 0)).SetLocalScale({2, 1, 4});
    Node& child = parent.AddChild();
    child.SetPosition({5, 6, 7});
    EXPECT_THAT(child.Position(), IsNear(5, 6, 7));

    const Vec3 local = child.LocalPosition();
    // Moving the grandparent leaves the child's local position alone, so the parent must map the
    // child's new world position back to the old local one. An inverse kept from before the move
    // would fail here.
    grandparent.SetLocalPosition({-4, 0, 9}).SetLocalRotation(Euler(0, -60, 15));
    EXPECT_THAT(parent.ToLocal(child.Position()), IsNear(local));
    child.SetPosition({5, 6, 7});
    EXPECT_THAT(child.Position(), IsNear(5, 6, 7));

    // A scale of 0 has no inverse. The flattened axis has to give exactly 0, not infinity or NaN.
    parent.SetLocalScale({2, 0, 4});
    EXPECT_EQ(parent.ToLocal({40, 50, 60}).y, 0);
}

TEST(MathTest, EulerAnglesApplyZThenXThenYAndComeBack) {
    // Z takes RIGHT to UP, X takes UP to FORWARD and Y takes FORWARD back to RIGHT. Another order
    // would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * RIGHT, IsNear(RIGHT));
    EXPECT_THAT(Euler(90, 0, 0) * FORWARD, IsNear(-UP));
    // Angles come back as positive ones, so -20 is read as 340.
    EXPECT_THAT(EulerAngles(Euler(-20, 200, 70)), IsNear(340, 200, 70));
    // UP leaves no sideways direction when crossed with the up axis, and -FORWARD is a half turn;
    // both are edge cases for building a rotation from a direction.
    for (const Vec3& forward : {UP, -FORWARD, glm::normalize(Vec3(1, -2, 3))}) {
        EXPECT_THAT(LookRotation(forward) * FORWARD, IsNear(forward));
    }
}

}  // namespace
}  // namespace tindrel
