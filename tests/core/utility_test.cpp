/*
 * Checks the static helpers one by one: the encrypted container, text and number helpers, the
 * install id, the log, the launch address and permission answers. Many expected values are exact,
 * so the tests pin down byte layouts, text forms and a random sequence, and a change to any of
 * these shows here.
 */
#include "core/utility.h"

#include <string>
#include <tuple>
#include <vector>

#include "core/debug.h"
#include "core/native_utility.h"
#include "core/uuid_utility.h"
#include "platform/base/crypto.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "tests/support/game_test.h"

namespace {

using UtilityTest = GameTest;

std::string LocalPhrase() { return Utility::getEncryptPassphrase(Utility::PhraseType::LOCALSAVE); }

TEST_F(UtilityTest, AContainerCanBeOpenedFromItsLayoutAlone) {
  // The encrypted part is a 32-byte hash plus the payload, padded up to the next full 16 bytes:
  // 32+15 gives 48, while 32+16 is full already and grows to 64.
  for (const auto& [size, length] : {std::pair(0, 48), std::pair(15, 48), std::pair(16, 64)}) {
    const std::string payload(size, 'x');
    const std::string container = Utility::EncryptData(payload);
    ASSERT_EQ(std::ssize(container), 20 + length);
    // Bytes 8 to 11 hold the encrypted length, lowest byte first; one char is enough as 64 is the
    // largest here. Eight bytes of salt follow, then the encrypted part at 20.
    EXPECT_EQ(container.substr(0, 12), std::string("MBIN\1\0\0\0", 8) + static_cast<char>(length) + std::string(3, 0));
    const std::string secret = platform::Pbkdf2Sha1(LocalPhrase(), container.substr(12, 8), 23, 48);
    EXPECT_EQ(platform::AesCbcDecrypt(container.substr(20), secret.substr(0, 32), secret.substr(32)),
              platform::Sha256(payload) + payload);
    EXPECT_EQ(Utility::decodeData(container, LocalPhrase()), payload);
  }
}

TEST_F(UtilityTest, EveryDamagedContainerIsRejected) {
  const std::string good = Utility::EncryptData("twenty bytes of text");
  std::vector<std::string> damaged = {good + "x"};
  // Every shorter prefix, the empty one included, and each byte with its top bit flipped: this
  // container has 84 bytes, so 168 cases besides the longer one.
  for (size_t i = 0; i < good.size(); ++i) {
    damaged.push_back(good.substr(0, i));
    damaged.emplace_back(good)[i] ^= '\x80';
  }
  for (const std::string& container : damaged) {
    EXPECT_THROW(Utility::decodeData(container, LocalPhrase()), std::runtime_error);
    Utility::DecodeMasterData(container, [](std::string) { FAIL(); }, [](bool success) { EXPECT_FALSE(success); });
  }
  // Even the undamaged container is refused here, so local data cannot pass for master data.
  EXPECT_THROW(Utility::DecodeMasterData(good), std::runtime_error);
}

TEST_F(UtilityTest, AUserIdDependsOnTheFirst32BytesOfTheSession) {
  const std::string session(32, 's');
  EXPECT_EQ(Utility::EncryptUserId(7, session), Utility::EncryptUserId(7, session + "more"));
  EXPECT_EQ(Utility::EncryptUserId(7, session).size(), 16u);
  EXPECT_THROW(Utility::EncryptUserId(7, session.substr(1)), std::invalid_argument);
}

TEST_F(UtilityTest, Text) {
  EXPECT_EQ(Utility::StringFormat("{0} {1:D2}", "day", 3), "day 03");
  EXPECT_EQ(Utility::StringFormat("{0} {1}", 1), "{0} {1}");
  EXPECT_EQ(Utility::GetCharCount("aé語"), 5);
  EXPECT_EQ(Utility::EraseUtfBom("\uFEFF\uFEFFa"), "\uFEFFa");

  platform::WriteFile(home_.Path() + "wide.txt", std::string("\xFF\xFEh\0i\0", 6));
  EXPECT_EQ(Utility::LoadTextFile(home_.Path() + "wide.txt"), "hi");
  EXPECT_EQ(Utility::LoadTextFile(home_.Path() + "missing.txt"), std::nullopt);
}

TEST_F(UtilityTest, Numbers) {
  using Xorshift = Utility::Xorshift;
  EXPECT_EQ(Xorshift::Rand(), 723471715u);
  // The width of this range, max - min + 1, wraps to 0 in 32 bits, so it cannot serve as a divisor
  // the way the 10 of the range below does.
  EXPECT_EQ(Xorshift::RandRange(0, 0xFFFFFFFF), 2497366906u);
  Xorshift::Seed(Xorshift::RANDOM_DEFAULT_SEED + 1);
  EXPECT_EQ(Xorshift::RandRange(5, 14), 5 + 723217730u % 10);

  EXPECT_EQ(Utility::ecodeDataSimple(std::string(2, 0), 0x100), "\1\6");
  EXPECT_EQ(Utility::CalcTextureSize(129), 256);
  platform::Screen::SetSize(1600, 900);
  // A 4:3 picture 900 high is 1200 wide, which leaves 200 of 1600 on each side: 0.125.
  EXPECT_NEAR(Utility::calcAspect(4, 3).x, 0.125f, 1e-5f);
}

TEST_F(UtilityTest, TheInstallIdLastsUntilItIsReset) {
  const std::string id = UiidUtility::Get();
  PassSeconds(5);
  EXPECT_EQ(UiidUtility::Get(), id);
  UiidUtility::Reset();
  EXPECT_NE(UiidUtility::Get(), id);
}

TEST_F(UtilityTest, LoggingIsSilentUntilItIsSwitchedOn) {
  Debug::SetUp();
  Debug::LogError("unseen");
  platform::Settings::Set("debug_log", "true");
  platform::Settings::Set("debug_log_file", "true");
  // The settings are in place before this second call; the whole file is compared below, so the
  // earlier message would show if it had been kept.
  Debug::SetUp();
  Debug::LogWarningFormat("{0}", "x");
  Debug::Assert(false, "broken");
  EXPECT_EQ(platform::ReadFile(Utility::GetDocumentPath() + "log.txt"),
            "---------- LogFile begin ----------\nwarning: <color=yellow>x</color>\nAssert!! message = broken\n");
}

TEST_F(UtilityTest, TheLaunchAddressIsTakenApartOrIgnored) {
  platform::Device::SetLaunchUrl("kelo://invite?param=12");
  EXPECT_EQ(UrlSchemeReceiver::Scheme() + UrlSchemeReceiver::Host() + UrlSchemeReceiver::Query(),
            "keloinvite?param=12");
  platform::Device::SetLaunchUrl("no address");
  EXPECT_FALSE(UrlSchemeReceiver::IsReceivedUrlScheme());
  // The address taken apart before must not linger when the next one cannot be read.
  EXPECT_EQ(UrlSchemeReceiver::Url(), "");
}

TEST_F(UtilityTest, PermissionAnswersInTextFormReachTheHandlersAsLists) {
  auto* listener = NativeUtility::OnActivityCallbackListener::Instance();
  std::vector<std::tuple<int, std::vector<std::string>, std::vector<int>>> heard;
  const int id = listener->AddOnRequestPermissionsResult(
      [&](int code, const auto& names, const auto& results) { heard.emplace_back(code, names, results); });
  listener->onRequestPermissionsResult(3, "camera,storage", "0,-1");
  listener->RemoveOnRequestPermissionsResult(id);
  listener->onRequestPermissionsResult(4, "camera", "0");
  ASSERT_EQ(heard.size(), 1u) << "a removed handler hears nothing more";
  EXPECT_EQ(heard[0], std::tuple(3, std::vector<std::string>{"camera", "storage"}, std::vector<int>{0, -1}));
}

}  // namespace
