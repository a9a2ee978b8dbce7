/*
 * Draws the parts of an evolve node: the link to the next node, the frame with its price and
 * buttons, and the plates with the multiplier. The widgets hold no rules; the nodes tell them
 * which state to show. Frame and XBoard keep the pictures they are created with as the locked
 * look, so that a reused node can go back to it.
 */
#include "game/home/evolve/EvolveWidgets.h"

#include "engine/base/Enum.h"

namespace kivra {

REGISTER_COMPONENT(ConnectBar);
REGISTER_COMPONENT(Frame);
REGISTER_COMPONENT(XBoard);

namespace {

struct Plate {
    std::string_view multiplier;
    Vec2 size;
    float fontSize;
};
// There is an entry for each multiplier that EvolveRow::At gives; a new one there needs a plate
// here to get its own size.
constexpr Plate kPlates[] = {
    {"2", {135, 60}, 28}, {"3", {145, 65}, 30}, {"5", {150, 70}, 43}, {"9", {155, 75}, 53}, {"10", {160, 80}, 58}};
constexpr Color kBoughtText = Color::Hex(0xffeb04);
constexpr float kPlateTurnTime = 0.71f;

} // namespace

void ConnectBar::Describe(Schema<ConnectBar>& schema)
{
    REQUIRED(image);
    FIELD(speed);
}

Routine ConnectBar::IFill()
{
    // The cover shrinks from 1 to 0, in half a second at speed 2. The last step usually
    // overshoots, so the value is clamped and the bar ends at exactly 0. The speed has to be
    // positive for the loop to end.
    for (float timer = 1; timer >= 0;) {
        timer -= Clock::Delta() * speed;
        image->fillAmount = std::max(timer, 0.0f);
        co_await EndOfFrame();
    }
}

void Frame::Describe(Schema<Frame>& schema)
{
    REQUIRED(button);
    REQUIRED(checkIcon);
    REQUIRED(adsButton);
    REQUIRED(backgroundUnlock);
    REQUIRED(buttonUnlock);
    REQUIRED(topFrameUnlock);
    REQUIRED(backgroundImage);
    REQUIRED(buttonImage);
    REQUIRED(topFrameImage);
    REQUIRED(goldText);
    REQUIRED(tileText);
    REQUIRED(topText);
    REQUIRED(watchAdsCountText);
    REQUIRED(canvas);
}

void Frame::OnCreate()
{
    backgroundLock = backgroundImage->picture;
    buttonLock = buttonImage->picture;
    topFrameLock = topFrameImage->picture;
}

void Frame::DisplayLockStatus()
{
    backgroundImage->picture = backgroundLock;
    buttonImage->picture = buttonLock;
    topFrameImage->picture = topFrameLock;
    // A video button or check mark from the last use must not stay, so the frame goes back to the
    // plain buy button.
    DisplayUnlockButton();
    checkIcon->SetActive(false);
}

// Serves both offered and bought nodes, so it changes the pictures alone; the button or check mark
// is chosen by a separate call.
void Frame::DisplayUnlockStatus()
{
    backgroundImage->picture = backgroundUnlock;
    buttonImage->picture = buttonUnlock;
    topFrameImage->picture = topFrameUnlock;
}

void Frame::DisplayUnlockButton()
{
    adsButton->SetActive(false);
    button->SetActive(true);
}

void Frame::DisplayAdsButton()
{
    adsButton->SetActive(true);
    button->SetActive(false);
}

void Frame::DisplayCheckUnlock()
{
    adsButton->SetActive(false);
    button->SetActive(false);
    checkIcon->SetActive(true);
}

void Frame::ChangeFrameText(EvolveType evolveType, int value)
{
    // For a special node the value is its multiplier, so 3 reads "3X Effect"; for the others it is
    // the amount added to the stat.
    const bool special = evolveType == EvolveType::SPECIAL;
    tileText->SetText(special ? fmt::format("{}X Effect", value) : fmt::format("{}+{}", EnumName(evolveType), value));
    topText->SetText(special ? "Super Star" : EnumName(evolveType));
}

void XBoard::Describe(Schema<XBoard>& schema)
{
    REQUIRED(texts);
    REQUIRED(rects);
    REQUIRED(images);
    REQUIRED(animators);
    REQUIRED(unlockImage);
    schema.Check([](XBoard& board) {
        // The loops below run to the length of images and use the same index in the other lists,
        // so a shorter one would be read past its end.
        const size_t count = board.images.size();
        const bool parallel =
            board.texts.size() == count && board.rects.size() == count && board.animators.size() == count;
        return parallel ? "" : "an XBoard's lists must be equally long";
    });
}

void XBoard::SetText(const std::string& text)
{
    // The text is the bare number, as in kPlates: "5" shows "X5" on a plate of 150 by 70. A number
    // without an entry changes the text but keeps the current size and font.
    const auto plate = std::ranges::find(kPlates, text, &Plate::multiplier);
    for (size_t i = 0; i < images.size(); ++i) {
        texts[i]->SetText("X" + text);
        if (plate != std::end(kPlates)) {
            texts[i]->fontSize = plate->fontSize;
            rects[i]->SetSize(plate->size);
        }
    }
}

void XBoard::ResetUI()
{
    Paint(lockImage, kWhite);
}

void XBoard::DisplayUnlockStatusImmediate()
{
    Paint(unlockImage, kBoughtText);
}

void XBoard::DisplayUnlockStatusWithWaiting()
{
    for (const Ref<Animator>& animator : animators)
        animator->SetTrigger("play");
    // The plates keep their locked look for the first 0.71 seconds of the animation and then
    // change all together.
    After(kPlateTurnTime, [this] { DisplayUnlockStatusImmediate(); });
}

void XBoard::Paint(const PictureRef& picture, Color textColor)
{
    for (size_t i = 0; i < images.size(); ++i) {
        images[i]->picture = picture;
        texts[i]->color = textColor;
    }
}

} // namespace kivra
