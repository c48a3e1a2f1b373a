#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "foundation/configs.h"
#include "foundation/singleton.h"
#include "gameplay/flow/pool.h"

namespace tindrel {

class Block;
class BlockRowController;
class BlockRowGroup;
class Bullet;
class ParticleEffect;

/// The level's supply room: materials by colour or theme, pools of what is used over and over, the short effects, and
/// the life of a level's template. What it hands out comes back through its discard operations.
class AssetManager final : public Singleton<AssetManager> {
public:
    /// Not empty. An index past the end wraps round.
    using MaterialTable = std::vector<Material>;

    /// On the template's root. It is played for you, and taken away two seconds later.
    using Effect = Template<ParticleEffect>;

    struct Parts {
        // By colour
        MaterialTable materials;  ///< Blocks and bullets.
        MaterialTable materialsShooter;
        MaterialTable materialsShooterInDesk;
        MaterialTable tunelMaterials;
        MaterialTable materialsKey;
        MaterialTable materialsLock;
        MaterialTable chainMaterial;

        // By theme
        MaterialTable materialBaseBlock;
        MaterialTable materialConveyor;
        MaterialTable materialConveyorBorder;
        MaterialTable materialGround;

        Material materialHidden;  ///< A hidden block.
        Material blindMaterial;   ///< A hidden shooter.

        // Each has its component on its root
        Template<Bullet> bulletPref;
        Template<BlockRowController> ballRowTemplate;
        Template<Block> ballPref;
        Template<BlockRowGroup> blockRowGroupPref;

        // Empty nodes, unturned and unscaled
        Ref<Node> bulletContainer;
        Ref<Node> ballRowContainer;
        Ref<Node> ballContainter;
        Ref<Node> blockRowGroupContainter;
        Ref<Node> vfxContainter;

        Effect star;  ///< A shooter has fired its last bullet.
        Effect conffeti;
        Effect shootEffect;   ///< At the muzzle, at 0.2 of the model's scale, with its +y along the barrel.
        Effect effBullet;     ///< A block is hit.
        Effect effJump;       ///< A super shooter takes off. This and the next take the shooter's scale.
        Effect effJumpFirst;  ///< A shooter lands in the deck.
        Effect effHidden;     ///< A group of rows is revealed; at scale 0.25.
        Effect effVortex;     ///< A spent shooter leaves; at its scale.

        std::function<void(Node&)> keyVisualTemplate;
        std::function<void(Node&)> lockVisualTemplate;
    };

    explicit AssetManager(Parts parts) : _parts(std::move(parts)) {}

    // Materials

    const Material& GetTextureByColor(Configs::COLOR color) const { return Pick(_parts.materials, color); }
    const Material& GetMaterialShooter(Configs::COLOR color) const { return Pick(_parts.materialsShooter, color); }
    const Material& GetMaterialShooterInDesk(Configs::COLOR color) const {
        return Pick(_parts.materialsShooterInDesk, color);
    }
    const Material& GetChainMaterial(Configs::COLOR color) const { return Pick(_parts.chainMaterial, color); }
    const Material& GetMaterialKey(Configs::COLOR color) const { return Pick(_parts.materialsKey, color); }
    const Material& GetMaterialLock(Configs::COLOR color) const { return Pick(_parts.materialsLock, color); }
    const Material& GetTunelMaterial(Configs::COLOR color) const { return Pick(_parts.tunelMaterials, color); }
    const Material& GetBaseBlockMaterial(int theme) const { return Pick(_parts.materialBaseBlock, theme); }
    const Material& GetConveyorMaterial(int theme) const { return Pick(_parts.materialConveyor, theme); }
    const Material& GetConveyorBorderMaterial(int theme) const { return Pick(_parts.materialConveyorBorder, theme); }
    const Material& GetGroundMaterial(int theme) const { return Pick(_parts.materialGround, theme); }
    const Material& MaterialHidden() const { return _parts.materialHidden; }
    const Material& BlindMaterial() const { return _parts.blindMaterial; }
    const MaterialTable& Materials() const { return _parts.materials; }
    const MaterialTable& MaterialsShooter() const { return _parts.materialsShooter; }
    const MaterialTable& MaterialsShooterInDesk() const { return _parts.materialsShooterInDesk; }

    // Pools

    /// Bullets in flight are its children too.
    Node& BulletContainer() const { return *_parts.bulletContainer; }
    Node& BallRowContainer() const { return *_parts.ballRowContainer; }
    Node& BallContainter() const { return *_parts.ballContainter; }
    Node& BlockRowGroupContainter() const { return *_parts.blockRowGroupContainter; }

    Bullet& GetBullet(Node& parent);
    void DiscardBullet(Bullet* bullet);
    void DiscardAllActiveBullets();

    /// A row from the pool comes as it lay there: the caller sets it up and shows it.
    BlockRowController& GetBallRow(Node& parent);
    void DiscardBallRow(BlockRowController& row);

    BlockRowGroup& GetBlockRowGroup(Node& parent);
    void DiscardBlockRowGroup(BlockRowGroup& group);

    Block& GetBlock(Node& parent);
    void DiscardBlock(Block& block);

    // Effects

    void SpawnVFXBullet(const Node& pos);
    void SpawnVFXStar(const Node& pos);
    void SpawnVFXConffeti(const Node& pos);
    void SpawnVFXShootEffect(const Node& pos);
    void SpawnVFXHidden(const Node& pos);
    void SpawnVFXJump(const Node& t);
    void SpawnVFXJumpFirst(const Node& t);
    void SpawnVFXVortex(const Node& t);

    Node& SpawnKeyVisual(Node& parent, const Vec3& position, const Vec3& scale, const Quat& rotation) const;
    Node& SpawnLockVisual(Node& parent, const Vec3& position, const Vec3& scale, const Quat& rotation) const;

    // Levels

    /// Calls back on the next frame, with null when the template failed. Nothing is built if the owner has gone.
    static void InstantiateAsynch(std::string key, const Referable* owner, std::function<void(Node*)> callback);
    static void ReleaseByAddress(Node& instance);

private:
    struct Placement {
        void Play(ParticleEffect& effect) const;

        Vec3 position{};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };

    template <class Index>
    static const Material& Pick(const MaterialTable& table, Index index) {
        return table[static_cast<std::size_t>(index) % table.size()];
    }

    ParticleEffect& GetVFXFromPool(Pool<ParticleEffect>& pool, const Effect& effect);
    Routine ReturnVFXToPool(Ref<ParticleEffect> effect, Pool<ParticleEffect>* pool);
    void PlayPooled(Pool<ParticleEffect>& pool, const Effect& effect, const Placement& at);
    void PlayOnce(const Effect& effect, const Placement& at);

    Parts _parts;
    Pool<Bullet> _bulletPool;
    Pool<BlockRowController> _ballRowPool;
    Pool<Block> _ballPool;
    Pool<BlockRowGroup> _blockRowGroupPool;
    Pool<ParticleEffect> _starPool;
    Pool<ParticleEffect> _conffetiPool;
    Pool<ParticleEffect> _bulletEffPool;
    Pool<ParticleEffect> _shootEffectPool;
};

}  // namespace tindrel
