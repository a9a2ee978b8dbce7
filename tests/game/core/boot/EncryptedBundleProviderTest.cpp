/*
 * Checks how an encoded level bundle is requested, retried, timed out, decoded and kept in memory.
 * A queue hands out scripted requests, one attempt for each entry of the script, and the
 * provider's resource reports once, with an empty text for success. Both have to be updated every
 * frame, the queue first, which is what Run does. Decoded bundles are shared beyond a single
 * resource, so the fixture clears them after each test.
 */
#include "game/core/boot/EncryptedBundleProvider.h"

#include "engine/assets/Application.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"

#include <gmock/gmock.h>

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Plays one attempt of a script: "ok", "trickle" (a byte to a poll), "stall", or the text of an error.
class ScriptedRequest final : public Request {
public:
    ScriptedRequest(const std::string& url, std::string attempt, std::string bytes)
        : Request(url), m_attempt(std::move(attempt)), m_bytes(std::move(bytes))
    {
    }

private:
    // One poll of the queue: a stall brings nothing, an unknown word fails with itself as the
    // error, and the other two deliver bytes.
    void Advance() override
    {
        if (m_attempt == "stall")
            return;
        if (m_attempt != "ok" && m_attempt != "trickle")
            return Fail(m_attempt);
        // Continues where the last poll ended. The length is cut to what is left, so "ok" delivers
        // everything at once.
        Receive(m_bytes.substr(ReceivedBytes(), m_attempt == "ok" ? m_bytes.size() : 1), m_bytes.size());
        // The last byte and the end arrive in the same poll.
        if (ReceivedBytes() == m_bytes.size())
            Finish();
    }

    std::string m_attempt;
    std::string m_bytes;
};

class EncryptedBundleProviderTest : public testing::Test {
protected:
    EncryptedBundleProviderTest()
    {
        // Checksum and size describe the plain bundle, so they must be taken before the bytes are
        // encoded below.
        location = {"https://host/level-test.bundle", "",
                    BundleOptions{.name = "test", .hash = "new", .crc = Crc32(bytes), .size = int64_t(bytes.size())}};
        // XOR with the same key undoes itself, so the decoder serves here as the encoder.
        EncryptedBundleUtils::DecryptXOR(bytes);
        requests.SetSource([this](const std::string& url) -> std::shared_ptr<Request> {
            // An attempt beyond the end of the script throws, so a surplus retry cannot go
            // unnoticed. An empty entry stands for a queue that yields no request.
            const std::string attempt = script.at(attempts++);
            return attempt.empty() ? nullptr : std::make_shared<ScriptedRequest>(url, attempt, bytes);
        });
    }
    // The decoded bundle outlives its resource and would otherwise be found by the next test.
    ~EncryptedBundleProviderTest() override { EncryptedBundleResource::ClearLevelBundle("level-test"); }

    std::unique_ptr<BundleResource> Start(std::vector<std::string> attemptsToPlay)
    {
        script = std::move(attemptsToPlay);
        attempts = 0;
        reports.clear();
        return EncryptedBundleProvider().Provide(
            {location, requests, kept, [this](const std::string& error) { reports.push_back(error); }});
    }

    /// Returns the number of frames until the report.
    int Run(BundleResource& resource, float frameTime = 1)
    {
        int frames = 0;
        // The limit ends the loop if no report ever comes. Updating the requests first lets bytes
        // of this frame count as progress before the resource looks at its time.
        for (; reports.empty() && frames < 1000; ++frames) {
            requests.Update();
            resource.Update(frameTime);
        }
        return frames;
    }

    std::string bytes = Bundle::Write({{"key", "value"}});
    BundleLocation location;
    RequestQueue requests;
    KeptVersions kept;
    std::vector<std::string> script;
    size_t attempts = 0;
    std::vector<std::string> reports;
};

TEST_F(EncryptedBundleProviderTest, TheKeyIsTheUpperCaseDigestOfTheIdentifierRepeated)
{
    std::string key = Md5(Application::Identifier());
    std::ranges::transform(key, key.begin(), ::toupper);
    // XOR with zeros shows the key itself. The digest has 32 characters, so 67 bytes hold it twice
    // and then its first 3.
    std::string zeros(67, '\0');
    EXPECT_EQ(EncryptedBundleUtils::DecryptXOR(zeros), key + key + key.substr(0, 3));
}

TEST_F(EncryptedBundleProviderTest, EveryFailureEndsInARetryOrOneReport)
{
    // Two retries allow three attempts. A malformed address is not retried, even with five left. A
    // kept version earns one more attempt on top of the count: 0 retries still play "Lost" and
    // "Gone".
    const struct {
        int retryCount;
        bool wasKept;
        std::vector<std::string> script;
        const char* failure;
    } cases[] = {
        {2, false, {"Lost", "stall", "ok"}, nullptr},
        {1, false, {"Lost", "Gone"}, "Gone"},
        {1, false, {"", ""}, "No request"},
        {0, false, {"stall"}, "Request timeout"},
        {5, false, {"Malformed URL"}, "Malformed URL"},
        {0, true, {"Lost", "Gone"}, "Gone"},
        {1, true, {"Lost", "ok"}, nullptr},
    };
    location.options->timeout = 0.01f;
    for (const bool blocking : {false, true}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(testing::PrintToString(std::tuple(blocking, test.script)));
            location.options->retryCount = test.retryCount;
            // The same hash as in the location, so this very version counts as kept.
            if (test.wasKept)
                kept.emplace("test", "new");
            const auto resource = Start(test.script);
            // The handler does a piece of the work on each call and returns true once it is done;
            // the loop needs no body.
            while (blocking && !resource->WaitForCompletionHandler()) {
            }
            Run(*resource);
            // One more round would start any attempt that was still waiting.
            requests.Update();
            EXPECT_EQ(attempts, test.script.size());
            EXPECT_EQ(resource->GetAssetBundle() == nullptr, test.failure != nullptr);
            // The kept version is given up after its failure, and a success adds no entry here.
            EXPECT_TRUE(kept.empty());
            if (test.failure)
                EXPECT_THAT(reports,
                            ElementsAre(testing::AllOf(HasSubstr("Unable to load asset bundle from : " + location.path),
                                                       HasSubstr(test.failure))));
            else
                EXPECT_THAT(reports, ElementsAre(""));
        }
    }
}

TEST_F(EncryptedBundleProviderTest, OnlyAStallOfBothTheTimeAndSeveralFramesIsATimeout)
{
    location.options->timeout = 2;
    // One frame of 100 s is far past the limit of 2 s, yet it takes eight frames without a byte to
    // give up, so a single long frame does no harm.
    EXPECT_EQ(Run(*Start({"stall"}), 100), 8);
    // 16 frames of 0.125 s only reach the 2 s; the 17th passes them.
    EXPECT_EQ(Run(*Start({"stall"}), 0.125f), 17);

    const auto slow = Start({"trickle"});
    requests.Update();
    EXPECT_EQ(slow->GetDownloadStatus().downloadedBytes, 1);
    EXPECT_EQ(slow->GetDownloadStatus().totalBytes, int64_t(bytes.size()));
    EXPECT_FALSE(slow->GetDownloadStatus().isDone);
    // Each frame takes 100 s but brings a byte, and that restarts the wait.
    Run(*slow, 100);
    EXPECT_EQ(slow->GetAssetBundle()->Find("key"), "value");
}

TEST_F(EncryptedBundleProviderTest, ABundleIsDecodedOnceUntilItIsCleared)
{
    const auto load = [&] {
        const auto resource = Start({"ok"});
        Run(*resource);
        return resource->GetAssetBundle();
    };
    location.options->clearOtherVersions = true;
    // Only the old version under the bundle's own name is dropped.
    kept = {{"test", "old"}, {"other", "old"}};
    const std::shared_ptr<Bundle> first = load();
    EXPECT_THAT(kept, ElementsAre(testing::Pair("other", "old")));

    // Later requests deliver this, so getting the first bundle again means that nothing was
    // decoded anew.
    bytes = "not what was packed";
    // Names are compared whole; a mere beginning clears nothing.
    EncryptedBundleResource::ClearLevelBundle("level-tes");
    EXPECT_EQ(load(), first);
    EncryptedBundleResource::ClearLevelBundle("level-test");
    // Clearing unloads the bundle even though the test still holds a pointer to it.
    EXPECT_FALSE(first->IsLoaded());
    Log::Capture log;
    EXPECT_EQ(load(), nullptr);
    EXPECT_TRUE(log.Contains("level-test.bundle is damaged"));
}

TEST_F(EncryptedBundleProviderTest, RequestsWaitForRoomAndALocationWithoutOptionsMakesNone)
{
    // One more than may run at a time; the last starts when an update has finished the others.
    script = std::vector<std::string>(RequestQueue::kMaxRunning + 1, "ok");
    for (size_t i = 0; i < script.size(); ++i)
        requests.Add("file", [](auto) {});
    EXPECT_EQ(attempts, RequestQueue::kMaxRunning);
    requests.Update();
    EXPECT_EQ(attempts, script.size());

    location.options.reset();
    // The script is empty, so any request would throw. The report comes at once, without an
    // update.
    Start({});
    EXPECT_THAT(reports, ElementsAre(HasSubstr(location.path)));
}

} // namespace
} // namespace kivra
