/*
 * Checks attribution, push messages, the social service, reminders, store reviews, updates and web
 * links on the desktop platform. Tests script a failure, run the service and step a few frames for
 * the answer, then read the journal, the log or the platform's state. Several of them repeat one
 * call in a loop, so that a failed round is followed by one that works.
 */
#include "game/services/analytics/PhoneServices.h"
#include "game/services/store/StoreServices.h"
#include "tests/game/services/ServicesTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;
using PhoneServicesTest = ServicesTest;

TEST_F(PhoneServicesTest, TheyStartWithoutLoggingASecret)
{
    PlaceServices();
    The<AppsflyerManager>().devKey = "hush";
    SystemController::InitAttribution();
    // The first start has already succeeded, so the journal gets conversion data from that one and
    // an error from the second.
    Scripted().Fail("Attribution.Start");
    SystemController::InitAttribution();
    Step(5);
    EXPECT_THAT(Calls("Attribution.Log"),
                ElementsAre(StartsWith("didReceiveConversionData "), "didReceiveConversionDataWithError unavailable"));
    EXPECT_THAT(Calls("Attribution.Start"), ElementsAre("", ""));
    EXPECT_EQ(Journal::Count("HeaderBidding.SetApplicationInfo"), 1);
    EXPECT_EQ(Journal::Count("Push.Subscribe"), 0);

    FetchRemote("{}");
    Desktop::Get().pushMessages.Receive("studio");
    Step();
    EXPECT_TRUE(log.Contains("Received a new message from: studio"));
    EXPECT_TRUE(log.Contains("registration token"));
    // The log may say that a token came, but must hold neither its value nor the key set above.
    EXPECT_FALSE(log.Contains("desktop-push-token") || log.Contains("hush"));
}

TEST_F(PhoneServicesTest, TheSocialServiceIsTriedOnEachReturn)
{
    Scripted().Fail("Social.Initialize", 1);
    PlaceServices();
    // The one scripted failure hits the start, so the first return only initializes again and
    // activates nothing. The next two returns activate once each, without a third initialization.
    for (const int activations : {0, 1, 2}) {
        LeaveAndReturn();
        Step();
        EXPECT_EQ(Journal::Count("Social.Activate"), activations);
    }
    EXPECT_EQ(Journal::Count("Social.Initialize"), 2);
}

TEST_F(PhoneServicesTest, TheReminderIsScheduledOnceAndOnlyOnAndroid)
{
    Load("NotificationManager: {}");
    EXPECT_THAT(Desktop::Get().notifications.scheduled, IsEmpty());
    Desktop::Get().platform.name = "Android";
    Load("NotificationManager: {}");
    // Loading a second time on Android must not send the reminder again.
    Load("NotificationManager: {}");
    EXPECT_THAT(Calls("Notifications.Send"), ElementsAre("1000 notification-18h New Adventure Awaits!"));
    // Due 6 * 60 * 60 = 21600 seconds after the start of the test; at() throws if nothing is
    // scheduled under 1000.
    EXPECT_EQ(Desktop::Get().notifications.scheduled.at(1000).fireTime, kStartOfTest + 6 * 60 * 60);
}

TEST_F(PhoneServicesTest, AFailedReviewOpensTheStorePage)
{
    Start();
    // No step is called "nothing", so the first round succeeds and logs the one impression. The
    // other two fail at the request and at the launch, and each opens the store page.
    for (const char* failing : {"nothing", "Store.RequestReview", "Store.LaunchReview"}) {
        Scripted().Fail(failing, 1);
        InAppReviewManager::instance->Rate();
        Step(5);
    }
    EXPECT_THAT(Calls("Analytics.LogEvent"), ElementsAre("IMPRESSION_IN_APP_REVIEW"));
    EXPECT_THAT(Calls("Platform.OpenAddress"),
                ElementsAre(EndsWith("?id=org.kivra.game"), EndsWith("?id=org.kivra.game")));
    // Two events for each of the three rounds, so a failure has to end the loading state too.
    EXPECT_EQ(Journal::Count("activeLoadingEvent"), 6);
}

TEST_F(PhoneServicesTest, AnUpdateIsOfferedOnlyWhenTheStoreHasOne)
{
    PlaceServices();
    const auto offered = [] {
        SystemController::InitInappUpdate();
        Step(2);
        return SystemVariable::updateReady;
    };
    EXPECT_FALSE(offered());
    Desktop::Get().store.updateAvailable = true;
    // An update exists but the first query fails, which must count as no offer; the next query
    // finds it.
    Scripted().Fail("Store.RequestUpdateInfo", 1);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(offered());

    Scripted().Fail("Store.StartUpdate", 1);
    // The first start fails and the second finishes. Both clear updateReady, and the second runs
    // although the flag is already false.
    for (const bool finishes : {false, true}) {
        SystemController::DoUpdate();
        Step(3);
        EXPECT_FALSE(SystemVariable::updateReady);
        EXPECT_EQ(log.Contains("InAppUpdateManager - finish update"), finishes);
    }
}

TEST_F(PhoneServicesTest, OnlyWebAddressesAreOpened)
{
    // The four refused here are another scheme, a word that looks like an option, an empty text,
    // and a web address with a space and a flag behind it.
    for (const char* address :
         {"file:///etc/passwd", "-x", "", "https://a.org/ --flag", "https://a.org/x", "http://b.org"})
        Desktop::Get().platform.OpenAddress(address);
    EXPECT_THAT(Calls("Platform.OpenAddress"), ElementsAre("https://a.org/x", "http://b.org"));
}

} // namespace
} // namespace kivra
