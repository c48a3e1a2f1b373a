/*
 * Hands out bullets, rows, row groups and blocks from pools and takes them back, and builds key
 * and lock visuals and levels on request. Most pooled objects pass through TakeOrMake, which
 * resets the node and shows it, and come back through Shelve, which hides it under a container.
 * Rows are the exception on the way out. The state of the object itself is reset at different
 * moments: rows when discarded, groups when handed out.
 */
#include "gameplay/flow/asset_manager.h"

#include "engine/scene/catalogue.h"
#include "gameplay/belt/block.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/block_row_group.h"
#include "gameplay/shooter/bullet.h"

namespace tindrel {
namespace {

/// Shown at the parent's origin.
template <class T>
T& TakeOrMake(Pool<T>& pool, const Template<T>& build, Node& parent) {
    T* object = pool.Take();
    if (!object) return Instantiate(build, &parent);

    Node& node = object->Self();
    node.SetParent(&parent, Node::Keep::LOCAL_POSE);
    // Reparenting keeps the local pose, so whatever the last user left must be cleared, and before
    // the node is shown.
    node.SetLocalPosition(Vec3(0)).SetLocalRotation(NO_ROTATION).SetLocalScale(1);
    node.SetActive(true);
    return *object;
}

template <class T>
void Shelve(T& object, Pool<T>& pool, Node& container) {
    Node& node = object.Self();
    node.SetActive(false);
    node.SetParent(&container, Node::Keep::LOCAL_POSE);
    node.SetLocalPosition(Vec3(0));
    // Returned last, when the object is already hidden and parked, so the pool never holds one
    // that is still in view.
    pool.Return(object);
}

Node& SpawnPosed(const std::function<void(Node&)>& build, Node& parent, const Vec3& position, const Vec3& scale,
                 const Quat& rotation) {
    // The pose is relative to the parent. These visuals come from no pool, so each call builds a
    // new one.
    return Instantiate(build, &parent).SetLocalPosition(position).SetLocalRotation(rotation).SetLocalScale(scale);
}

}  // namespace

Bullet& AssetManager::GetBullet(Node& parent) {
    return TakeOrMake(_bulletPool, _parts.bulletPref, parent);
}

void AssetManager::DiscardBullet(Bullet* bullet) {
    if (!bullet) return;
    // Cancelled before it is shelved, so that no flight goes on for a bullet the pool may hand out
    // again.
    bullet->CancelBullet();
    Shelve(*bullet, _bulletPool, BulletContainer());
}

void AssetManager::DiscardAllActiveBullets() {
    // Searches the container alone: a bullet that was given another parent is not found.
    for (Bullet* bullet : BulletContainer().GetAllInChildren<Bullet>()) DiscardBullet(bullet);
}

BlockRowController& AssetManager::GetBallRow(Node& parent) {
    BlockRowController* row = _ballRowPool.Take();
    // The parent counts only for a newly built row. A pooled one is still inactive under
    // BallRowContainer.
    return row ? *row : Instantiate(_parts.ballRowTemplate, &parent);
}

void AssetManager::DiscardBallRow(BlockRowController& row) {
    row.ResetData();
    // Set after ResetData, so the mark stands whatever the reset does.
    row.IsDiscard = true;
    Shelve(row, _ballRowPool, BallRowContainer());
}

BlockRowGroup& AssetManager::GetBlockRowGroup(Node& parent) {
    BlockRowGroup& group = TakeOrMake(_blockRowGroupPool, _parts.blockRowGroupPref, parent);
    // Done here for new and pooled groups alike; a shelved group keeps its old data until then.
    group.ResetData();
    return group;
}

void AssetManager::DiscardBlockRowGroup(BlockRowGroup& group) {
    Shelve(group, _blockRowGroupPool, BlockRowGroupContainter());
}

Block& AssetManager::GetBlock(Node& parent) {
    return TakeOrMake(_ballPool, _parts.ballPref, parent);
}

void AssetManager::DiscardBlock(Block& block) {
    // Nothing here resets the block itself, so whoever takes it next must set it up.
    Shelve(block, _ballPool, BallContainter());
}

Node& AssetManager::SpawnKeyVisual(Node& parent, const Vec3& position, const Vec3& scale, const Quat& rotation) const {
    return SpawnPosed(_parts.keyVisualTemplate, parent, position, scale, rotation);
}

Node& AssetManager::SpawnLockVisual(Node& parent, const Vec3& position, const Vec3& scale, const Quat& rotation) const {
    return SpawnPosed(_parts.lockVisualTemplate, parent, position, scale, rotation);
}

void AssetManager::InstantiateAsynch(std::string key, const Referable* owner, std::function<void(Node*)> callback) {
    Catalogue::Get().InstantiateAsync(std::move(key), owner, std::move(callback));
}

// At once, so that the released level hears no event that is meant for the next.
void AssetManager::ReleaseByAddress(Node& instance) {
    instance.DestroyNow();
}

}  // namespace tindrel
