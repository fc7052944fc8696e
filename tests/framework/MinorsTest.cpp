/*
 * Drives the identity check and the limits on minors through the real panels: a reply is scripted
 * or left to the local relay, a name and number are typed and submitted, and the top panel, the
 * message strip and the identity file show the outcome. The fixture records consent before launch,
 * so the check comes up without the privacy panel. Launches within a test share the player's files
 * and the clock that the test sets, which is how a stored verification carries over from one
 * launch to the next. When a fixture test ends, its log is searched for the name, number and ids
 * used.
 */
#include "engine/input/Input.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "framework/antiaddiction/PlayWindow.h"
#include "framework/startup/Tovelgame.h"
#include "services/relay/BirthDate.h"
#include "tests/framework/FrameworkTest.h"

namespace VaskFramework {
namespace {

const std::string identityFile = "AuthenticationFile";
const std::string typedName = "张小明";
const std::string typedNumber = "11010519491231002X";
// The prefix carries the birth date, which makes this player ten years old on the test days in
// 2024.
const std::string minorIdentityId = IdentityIdPrefix({2014, 3, 9}) + "abcdef";

// Doubled braces are literal to fmt, so only the single pairs are filled, in the order errcode,
// errmsg, status, pi. Nothing is escaped here: a quote in errmsg or pi would break the JSON.
std::string Reply(int errcode, int status, const std::string& pi, const std::string& errmsg = "OK")
{
    return fmt::format(R"({{"errcode":{},"errmsg":"{}","data":{{"result":{{"status":{},"pi":"{}"}}}}}})", errcode,
                       errmsg, status, pi);
}

class Minors : public FrameworkTest {
protected:
    Minors() { platform.Prefs().Set(Tovelgame::privacyKey, 1); }

    // Runs before the base class is destroyed, so the log is still there and holds whatever the
    // test body caused to be written.
    ~Minors() override
    {
        for (const std::string& secret : {typedName, typedNumber, std::string(adultIdentityId), minorIdentityId})
            EXPECT_THAT(log, Not(HasSubstr(secret)));
    }

    /// The relay is scripted before the first frame, so also for the query at start-up.
    void LaunchWithReply(std::string reply)
    {
        game.emplace(options);
        // The reply is captured by value because the relay still calls this after the function has
        // returned, when a test submits.
        game->Relay()->scriptedReply = [reply](const std::string&) { return reply; };
        AwaitReply();
    }

    void Submit(const std::string& number = typedNumber)
    {
        Type("AntiAddictionPanel/Board/UserName", typedName);
        Type("AntiAddictionPanel/Board/IdNum", number);
        Tap("AntiAddictionPanel/Board/BtnSubmit");
        AwaitReply();
    }

    void AwaitReply()
    {
        // ASSERT returns from this helper alone: if the mask never closes, the test is marked as
        // failed but runs on.
        ASSERT_TRUE(RunUntil([&] { return !Find("LoadMask"); }));
    }
    bool IsAdmitted() const { return UI().GetTopUI()->name == "fangchenmiPanel"; }
    bool IsStopped() const { return static_cast<bool>(Find("AntiAddictionQuitPanel")); }

    void ExpectRefusal()
    {
        EXPECT_FALSE(IsAdmitted());
        // Gives the strip time to fade in, as its alpha is compared with exactly 1.
        RunSeconds(0.2f);
        EXPECT_EQ(Find("AntiAddictionPanel/Message/Text")->Get<Text>()->text, "认证失败!");
        EXPECT_EQ(Find("AntiAddictionPanel/Message")->Get<Group>()->alpha, 1);
        EXPECT_EQ(ReadPlayerFile(identityFile), "");
    }

    void BecomePending()
    {
        // Status 1 with an empty id is a check still under way; it admits, but only for a time.
        LaunchWithReply(Reply(0, 1, ""));
        Submit();
        ASSERT_TRUE(IsAdmitted());
    }
};

TEST_F(Minors, NoFailedOrRejectedVerificationAdmitsOrIsStored)
{
    // Each reply breaks a condition for admission: errcode 0, status 0, an id that holds a birth
    // date, or the fields being there at all. The one cut by substr(1) lacks its opening brace and
    // is not JSON. Two replies carry the typed name, so that logging a bad reply word for word
    // would be caught by the destructor.
    for (const std::string& reply : {
             Reply(1, 0, adultIdentityId),
             Reply(0, 2, adultIdentityId),
             Reply(0, 7, adultIdentityId),
             Reply(0, 0, "zzzzzzzz"),
             Reply(5, 0, "", typedName + typedNumber),
             std::string(R"({"errcode":0,"data":{}})"),
             std::string(R"({"errcode":0,"data":{"result":{}}})"),
             Reply(0, 0, adultIdentityId, typedName).substr(1),
             std::string(),
         }) {
        SCOPED_TRACE(reply);
        LaunchWithReply(reply);
        Submit();
        ExpectRefusal();
    }
}

TEST_F(Minors, TheLocalRelayRejectsAWrongCheckDigitAndABirthInTheFuture)
{
    Launch();
    // The digits are those of typedNumber, whose check character is X, so a final 1 cannot match.
    Submit("110105194912310021");
    ExpectRefusal();

    // One day before 19491231, the birth date inside typedNumber.
    platform.localTime = {1949, 12, 30};
    Launch();
    Submit();
    ExpectRefusal();
}

TEST_F(Minors, ARefusedSubmissionSaysWhyAndSendsNothing)
{
    // Blanks around an entry do not count, the full-width U+3000 included. The fourth entry is 16
    // characters as typed but 14 without its blanks, one short of the 15 that are accepted below.
    const struct {
        std::string name, number, message;
    } refusals[] = {
        {"", typedNumber, "请输入真实姓名"},
        {" \u3000 ", typedNumber, "请输入真实姓名"},
        {typedName, " ", "请输入身份证号码"},
        {typedName, " 11010549123100 ", "请输入正确的身份证号码"},
        {typedName, "一二三四五", "请输入正确的身份证号码"}, // 15 bytes, but five characters
    };
    for (const auto& [name, number, message] : refusals) {
        SCOPED_TRACE(name + "|" + number);
        Launch();
        Type("AntiAddictionPanel/Board/UserName", name);
        Type("AntiAddictionPanel/Board/IdNum", number);
        Tap("AntiAddictionPanel/Board/BtnSubmit");
        // A request would have put up the mask, so its absence right after the tap shows that the
        // entry was refused on the spot.
        EXPECT_FALSE(Find("LoadMask"));
        const Ref<Group> strip = Find("AntiAddictionPanel/Message")->Get<Group>();
        RunSeconds(0.2f);
        EXPECT_EQ(Find("AntiAddictionPanel/Message/Text")->Get<Text>()->text, message);
        EXPECT_EQ(strip->alpha, 1);
        // Longer than a bare failure, for there is more to read.
        RunSeconds(1.2f);
        EXPECT_EQ(strip->alpha, 1);
        // Counted from the tap, the strip still stands at 1.4 seconds and is gone by 3.4.
        RunSeconds(2);
        EXPECT_EQ(strip->alpha, 0);
    }
    EXPECT_THAT(log, Not(HasSubstr("Received")));

    // Fifteen characters, blanks aside, are sent.
    Launch();
    Submit(" 110105491231002 ");
    EXPECT_THAT(log, HasSubstr("Received"));
}

TEST_F(Minors, APendingVerificationAdmitsFor48Hours)
{
    BecomePending();
    const std::string pending = ReadPlayerFile(identityFile);

    // The limit is inclusive: 172800 seconds after the submission still admits, and one second
    // more does not. The query fails at this launch and must leave the record as it was, or the
    // waiting time could be renewed or lost.
    platform.localTime = platform.localTime.PlusSeconds(48 * 3600);
    LaunchWithReply(Reply(1, 0, minorIdentityId));
    EXPECT_TRUE(IsAdmitted());
    EXPECT_EQ(ReadPlayerFile(identityFile), pending);

    platform.localTime = platform.localTime.PlusSeconds(1);
    Launch();
    EXPECT_FALSE(IsAdmitted());
}

TEST_F(Minors, AQueryThatRejectsEndsThePendingState)
{
    BecomePending();
    // The rejection arrives during this launch. Its effect is read from the next one, which must
    // find nothing stored that admits.
    LaunchWithReply(Reply(0, 2, adultIdentityId));
    Launch();
    EXPECT_FALSE(IsAdmitted());
}

TEST_F(Minors, AQueryThatFindsAMinorBringsTheLimit)
{
    BecomePending();
    LaunchWithReply(Reply(0, 0, minorIdentityId));
    RunSeconds(1);
    EXPECT_TRUE(IsStopped());
    EXPECT_THAT(ReadPlayerFile(identityFile), HasSubstr("current_pi=" + minorIdentityId + "\n"));
}

TEST_F(Minors, AStoredIdWithoutABirthDateIsUnverified)
{
    LaunchVerified("zzzzzzzz");
    EXPECT_FALSE(IsAdmitted());
}

TEST(PlayWindow, FollowsTheCalendar)
{
    const DateTime birth{2008, 2, 29};
    // In 2024, 6 June is a Thursday and 8 and 9 June are a weekend. 7 October at 20 is allowed in
    // 2024, on a Monday, but not in 2025, so the holidays go by year. Someone born on 29 February
    // 2008 is of age from midnight on 28 February 2026, a year without a 29th.
    const std::pair<DateTime, bool> cases[] = {
        {{2024, 6, 6, 20}, false},      {{2024, 6, 8, 20}, true},   {{2024, 6, 9, 20, 59, 59}, true},
        {{2024, 10, 7, 20}, true},      {{2024, 10, 7, 12}, false}, {{2025, 10, 7, 20}, false},
        {{2026, 2, 27, 23, 59}, false}, {{2026, 2, 28}, true},
    };
    for (const auto& [now, expected] : cases)
        EXPECT_EQ(MayPlay(birth, now), expected) << now.year << '-' << now.month << '-' << now.day << ' ' << now.hour;
}

TEST_F(Minors, TheQuitWindowHoldsTheGameOutsideThePlayHour)
{
    // The set clock stands still while frames run: after eight seconds it is still 19:59:59, and
    // the window must still be up.
    platform.localTime = {2024, 6, 7, 19, 59, 59};
    LaunchVerified(minorIdentityId);
    RunSeconds(8);
    EXPECT_TRUE(IsStopped());
    EXPECT_FALSE(Find("UILogo"));

    platform.localTime = {2024, 6, 7, 20};
    RunSeconds(7);
    EXPECT_FALSE(IsStopped());
    EXPECT_TRUE(Find("UILogo"));

    platform.localTime = {2024, 6, 7, 21};
    RunSeconds(1);
    Tap("AntiAddictionQuitPanel/ExitGame/BtnQuit");
    EXPECT_TRUE(platform.IsQuitting());
}

// A round with one key press and one tap adds 3: one for the collider, one for the pointer press
// and one for the key.
struct InputCounter : Component, ColliderPointerHandler {
    int count = 0;
    void OnColliderPress(const PointerEvent&) override { ++count; }
    void OnUpdate() override { count += Input::WasPressed() + Input::WasPressed(Key::Left); }
};

TEST_F(Minors, NoInputGetsPastTheQuitWindow)
{
    platform.localTime = {2024, 6, 7, 20};
    LaunchVerified(minorIdentityId);
    UI().CloseCurrentPanel(false);
    const Ref<Node> page = EnterLevel(2)->node;
    page->Add<Collider2D>()->circle = 1;
    const auto counter = page->Add<InputCounter>();
    // The wait lets the quit window come or go with the new hour. The exchange zeroes the count,
    // so that rounds do not add up.
    const auto inputsFelt = [&](int hour) {
        platform.localTime.hour = hour;
        RunSeconds(1.1f);
        Input::Send(InputEvent::KeyDown(Key::Left));
        Input::Send(InputEvent::KeyUp(Key::Left));
        Tap(page);
        return std::exchange(counter->count, 0);
    };
    EXPECT_EQ(inputsFelt(20), 3);
    EXPECT_EQ(inputsFelt(21), 0);
    EXPECT_EQ(inputsFelt(20), 3);
}

TEST_F(Minors, TheAgeNoticeHoldsTheCountdown)
{
    LaunchVerified();
    RunSeconds(4.8f);
    Tap("fangchenmiPanel/fcm/BtnAge");
    RunSeconds(10);
    Tap("fangchenmiPanel/AgeTips/Board/BtnClose");
    RunSeconds(0.5f);
    // Only time with the notice closed counts, 4.8 + 0.5 = 5.3 seconds so far, and the button no
    // longer opens the notice. At 5.7 the logo is up, though 15.7 seconds have passed in all.
    Tap("fangchenmiPanel/fcm/BtnAge");
    EXPECT_FALSE(Find("fangchenmiPanel/AgeTips")->IsActive());
    RunSeconds(0.4f);
    EXPECT_TRUE(Find("UILogo"));
    EXPECT_THAT(PanelNames(), IsEmpty());
}

} // namespace

} // namespace VaskFramework
