#pragma once
// The template of the panel that shows a reward won at the home ("HomeRewardPanel": a dim, a
// window with the rays, the picture or the vehicle's model, the line naming the reward and
// "RewardCloseButton").
namespace brivex {

class GameObject;
class TemplateRegistry;
class Transform;
class World;

class MenuRewardPanelBuilder {
public:
    static void Register(TemplateRegistry& registry);
    static GameObject* Build(World& world, Transform* parent);
};

} // namespace brivex
