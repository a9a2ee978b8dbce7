/*
 * Animates the rewards of a batch of missions. ItemMaker answers OnCollectMissionReward by copying
 * a RewardedItem for each reward and raising the copies into a row; when the last has risen, it
 * hands over to the ItemMover on its own object and runs the callback it was given. ItemMover
 * flies the icons along a path and destroys them. WaveEffect stands apart and plays its rings
 * once, when it starts.
 */
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/core/hubs/GameController.h"
#include "game/home/missions/RewardViews.h"

namespace kivra {

// The HUD travels with the level's camera, so the icons move in their parent's space.

/// One reward in flight.
class RewardedItem final : public Component {
public:
    static void Describe(Schema<RewardedItem>& schema)
    {
        REQUIRED(icon);
        REQUIRED(amountText);
    }

    void SetImage(PictureRef picture) { icon->picture = std::move(picture); }
    void SetQuantity(std::string text) { amountText->SetText(std::move(text)); }
    void SetEnabled(bool enabled)
    {
        icon->SetEnabled(enabled);
        amountText->SetEnabled(enabled);
    }

private:
    Ref<Image> icon;
    Ref<Label> amountText;
};

/// Flies the risen rewards off along three points.
class ItemMover final : public Component {
public:
    static void Describe(Schema<ItemMover>& schema)
    {
        REQUIRED(startPoint);
        REQUIRED(midPoint);
        REQUIRED(endPoint);
        FIELD(duration);
    }

    void AddItem(Ref<SceneObject> item) { items.push_back(item); }

    void MoveItems()
    {
        // Takes the whole list and leaves it empty, so the next batch starts afresh and no icon is
        // sent off twice.
        for (const Ref<SceneObject>& item : std::exchange(items, {})) {
            std::vector<Vec3> path;
            // The points are turned into the parent's space at launch, so the path goes along with
            // the parent if it moves afterwards.
            for (const Ref<SceneObject>& point : {startPoint, midPoint, endPoint})
                path.push_back(item->Parent()->ToLocal(point->Position()));
            item->SetActive(true);
            Tween::LocalPath(item, path, duration, PathShape::CatmullRom).Ease(Ease::InCubic).OnComplete([item] {
                item->Destroy();
            });
        }
    }

private:
    Ref<SceneObject> startPoint;
    Ref<SceneObject> midPoint;
    Ref<SceneObject> endPoint;
    float duration = 5;

    std::vector<Ref<SceneObject>> items;
};

/// Raises one icon for each reward of a batch of missions into a row, and calls back when they are there.
class ItemMaker final : public RewardPictures {
public:
    static void Describe(Schema<ItemMaker>& schema)
    {
        schema.Base<RewardPictures>();
        // The word template is a C++ keyword and cannot name a member, so the key is spelled out
        // and bound to m_template.
        schema.Required("template", &ItemMaker::m_template);
    }

private:
    static constexpr float kRiseTime = 1;

    void OnStart() override { Listen(GameController::OnCollectMissionReward, &ItemMaker::OnCollectMissionReward); }

    void OnCollectMissionReward(int world, const std::vector<int>& ids, const Callback& callback)
    {
        collectedCallback = callback;
        CreateItems(world, ids);
        // With no rewards there is no tween to finish, so the callback has to run here or the
        // caller would never hear back.
        if (totalItem == 0)
            collectedCallback();
    }

    void CreateItems(int world, const std::vector<int>& ids)
    {
        createdItemCount = 0;
        // Drops the references only; ItemMover destroys the icons at the end of their flight.
        rewardedItems.clear();
        for (const int id : ids) {
            for (const MissionReward& reward : RewardsOfMission(world, id)) {
                RewardedItem& item = *rewardedItems.emplace_back(Instantiate(m_template, Object()));
                item.Object().SetActive(true);
                item.Object().SetLocalScale(1);
                item.SetImage(PictureOf(reward.rewardType));
                item.SetQuantity(fmt::format("X{}", reward.quantityRewards));
            }
        }
        // Set before the first MoveUpItem, which needs the full count to centre the row and to
        // recognise the last arrival.
        totalItem = static_cast<int>(rewardedItems.size());
        for (int index = 0; index < totalItem; ++index)
            MoveUpItem(rewardedItems[index]->Object(), index, {1, 1});
    }

    /// `distance` is the spacing and the rise, in world units.
    void MoveUpItem(Ref<SceneObject> item, int index, Vec2 distance)
    {
        // Centres the row on this object: three icons get places -1, 0 and 1, four get -1.5, -0.5,
        // 0.5 and 1.5. The height is measured from the icon's own position instead.
        const float place = static_cast<float>(index) - static_cast<float>(totalItem - 1) / 2;
        const Vec3 to{Position().x + place * distance.x, item->Position().y + distance.y, item->Position().z};
        Tween::LocalMove(item, Object().ToLocal(to), kRiseTime).OnComplete([this, item] {
            Get<ItemMover>()->AddItem(item);
            // Risen icons wait in the mover: of four, the first three return here and the fourth
            // sends them all off together.
            if (++createdItemCount != totalItem)
                return;
            Get<ItemMover>()->MoveItems();
            // Runs when the icons have risen, not when their flight ends, so the caller carries on
            // while they are still flying.
            collectedCallback();
        });
    }

    Ref<RewardedItem> m_template;

    std::vector<Ref<RewardedItem>> rewardedItems;
    int totalItem = 0;
    int createdItemCount = 0;
    Callback collectedCallback;
};

/// Rings that grow and fade, one after the other.
class WaveEffect final : public Component {
public:
    static void Describe(Schema<WaveEffect>& schema)
    {
        FIELD(cloneCount);
        FIELD(duration);
        FIELD(scaleMultiplier);
        FIELD(delayBetweenClones);
        REQUIRED(wavePrefab);
    }

private:
    void OnStart() override { StartWaveEffect(); }

    void StartWaveEffect()
    {
        // The rings are all made at once, at scale 0, so they stay unseen until their delay is
        // over. With the defaults they start at 0, 0.2, 0.4, 0.6 and 0.8, and the last ends at
        // 1.8.
        for (int index = 0; index < cloneCount; ++index) {
            const Ref<SceneObject> ring = Instantiate(wavePrefab, Spawn{Object(), Position(), 0});
            ring->SetLocalScale(0);
            ring->SetActive(true);
            const float delay = delayBetweenClones * static_cast<float>(index);
            Tween::Fade(ring->Get<Sprite>(), 0, duration).Delay(delay).Ease(Ease::InCubic);
            // Growth and fade share their delay and duration, so a ring has faded out by the time
            // it is destroyed.
            Tween::Scale(ring, scaleMultiplier, duration).Delay(delay).Ease(Ease::InCubic).OnComplete([ring] {
                ring->Destroy();
            });
        }
    }

    int cloneCount = 5;
    float duration = 1;
    float scaleMultiplier = 2;
    float delayBetweenClones = 0.2f;
    Ref<SceneObject> wavePrefab;
};

REGISTER_COMPONENT(RewardedItem);
REGISTER_COMPONENT(ItemMover);
REGISTER_COMPONENT(ItemMaker);
REGISTER_COMPONENT(WaveEffect);

} // namespace kivra
