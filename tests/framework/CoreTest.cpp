/*
 * Exercises the framework's shared services: models and commands, resource lookup, drawing depth
 * and screen shakes. The fixture launches the services once, and a second launch inside a test
 * shows what does not outlive the first. Models are reached by type through the architecture, so a
 * command and the test work on the same instance.
 */
#include "engine/audio/Clip.h"
#include "framework/core/Command.h"
#include "framework/core/Model.h"
#include "tests/framework/FrameworkTest.h"

namespace VaskFramework {
namespace {

class Core : public FrameworkTest {
protected:
    Core() { LaunchServices(); }
};

struct Score : AbstractModel<> {
    BindableProperty<int> points{0};
    // Runs on registration and sets 10, by which a fresh model can be told from one already used.
    void OnInit() override { points.SetValue(10); }
};

struct Double : AbstractCommand {
    void OnExecute() override { GetModel<Score>()->points.SetValue(2 * GetModel<Score>()->points.Value()); }
};

TEST_F(Core, ARegistrationInitialisesReplacesAndEndsWithTheLaunch)
{
    Architecture::Instance().RegisterModel(std::make_unique<Score>());
    std::vector<int> heard;
    GetModel<Score>()->points.AddListener(&owner, [&](int points) { heard.push_back(points); });
    // Setting the value it already has notifies nobody. The command then doubles 10, so 20 is the
    // one value heard.
    GetModel<Score>()->points.SetValue(10);
    SendCommand<Double>();
    EXPECT_THAT(heard, ElementsAre(20));

    // Registering the type again replaces the model and its state: points are back at 10 and not
    // at 20.
    Architecture::Instance().RegisterModel(std::make_unique<Score>());
    EXPECT_EQ(GetModel<Score>()->points.Value(), 10);
    // A launch starts without the models registered before it, so the lookup gives nothing.
    LaunchServices();
    EXPECT_FALSE(GetModel<Score>());
}

TEST_F(Core, ResourcesGoByFirstFolderAndLastName)
{
    // The folder in the middle does not matter, but the same clip is not found when the path is
    // written in lower case. A path that ends in a slash names nothing.
    EXPECT_TRUE(Resources().Load<Clip>("AudioClips/any/Button_08"));
    EXPECT_FALSE(Resources().Load<Clip>("audioclips/button_08"));
    EXPECT_FALSE(Resources().Load<Clip>("audioclips/"));
    // Comparing addresses shows that both ways lead to the same table and not to a copy, so a
    // change through one is seen through the other.
    EXPECT_EQ(&Resources().GetDataByName<check>().At(0), &Levels().levelDatas().At(0));

    // Rows are split at the line feed alone: the carriage return stays in the last cell, and the
    // final line feed yields one more row with a single empty cell. Code that reads a table must
    // expect both.
    ReplaceText("configfile/rows", "0,,3\r\n1,a\n");
    EXPECT_THAT(Resources().LoadCSVAsset("configfile/rows"),
                ElementsAre(ElementsAre("0", "", "3\r"), ElementsAre("1", "a"), ElementsAre("")));
}

TEST_F(Core, ADepthStartsFromTheOrderItIsDrawnWithAndReachesDownOnlyInTheWorld)
{
    const Ref<Node> page = EnterLevel(1)->node;
    // Without an order of its own, a piece stays on its canvas's layer, in front of the scenery drawn before it.
    const Ref<Node> loose = page->AddChild("loose");
    UIDepth::Of(loose);
    RunFrames(1);
    EXPECT_EQ(loose->Get<Sorting>()->layer, page->GetAbove<Sorting>()->layer);
    EXPECT_EQ(loose->Get<Sorting>()->order, page->GetAbove<Sorting>()->order);

    const Ref<Node> piece = page->AddChild("piece");
    piece->Add<Sorting>()->order = 7;
    const auto shadow = piece->AddChild("shadow", false)->Add<Sorting>();
    const Ref<UIDepth> depth = UIDepth::Of(piece);
    RunFrames(1);
    // A piece that has an order keeps it, and as long as it counts as UI the child's order is not
    // touched.
    EXPECT_EQ(piece->Get<Sorting>()->order, 7);
    EXPECT_EQ(shadow->order, 0);

    // Outside the UI, setting the order also reaches the children, so the shadow takes the layer
    // and the order 9.
    depth->isUI = false;
    depth->SetOrder(2, 9);
    EXPECT_EQ(shadow->layer, SortingLayer::GameUI);
    EXPECT_EQ(shadow->order, 9);
}

TEST_F(Core, AShakeReplacesTheLastAndEndsCentred)
{
    const Ref<Node> page = EnterLevel(1)->node;
    std::string ended;
    Plugins().ShakeScreen(page, 0.2f, {10, 10, 0}, 30, {&owner, [&] { ended += "first"; }});
    RunFrames(3);
    EXPECT_NE(page->AnchoredPosition(), Vec2(0));
    // Started while the first shake is still running. The replaced shake does not call back, and
    // the new one must end at the original position and not at the offset where it took over.
    Plugins().ShakeScreen(page, 0.2f, {10, 10, 0}, 30, {&owner, [&] { ended += "second"; }});
    RunSeconds(0.3f);
    EXPECT_EQ(ended, "second");
    EXPECT_EQ(page->AnchoredPosition(), Vec2(0));
}

} // namespace

} // namespace VaskFramework
