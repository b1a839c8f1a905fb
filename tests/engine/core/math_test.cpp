/*
 * Checks the maths, curve, random and text helpers against values worked out by hand or against
 * each other. Rotations are tested by known axes, by round trips through random angles and by
 * inputs that have no unique answer. Formatting and parsing are tested with tables of texts,
 * chosen around rounding and malformed input.
 */
#include "engine/core/math.h"

#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/format.h"
#include "engine/core/random.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, Vec3(expected)) < 1e-4f; }

TEST(Rotation, FollowsTheLeftHandedConventions) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
  // Roll comes first, so the yaw then carries the rolled axis round.
  EXPECT_THAT(Euler(0, 90, 90) * kUp, IsNear(kForward));
}

TEST(Rotation, EulerAnglesAndLookRotationInvertEuler) {
  RandomGenerator random(1);
  for (int i = 0; i < 200; ++i) {
    // Every tenth pitch is 90 and every tenth -90. There yaw and roll turn about the same axis, so
    // the angles are not unique, and the rotations are compared instead of the angles.
    const float pitch = i % 10 == 0 ? 90 : i % 10 == 1 ? -90 : random.Range(-180.0f, 180.0f);
    const Quat rotation = Euler(pitch, random.Range(-180.0f, 180.0f), random.Range(-180.0f, 180.0f));
    EXPECT_LT(Angle(Euler(EulerAngles(rotation)), rotation), 0.1f);
    EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.1f);
  }
}

TEST(Rotation, DegenerateInputNeverGivesNan) {
  EXPECT_EQ(Normalized(Vec3()), Vec3());
  EXPECT_EQ(LookRotation(Vec3()), Quat());
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
  // Opposite directions leave the turning axis open. Any axis across them will do, so only the
  // turned vector is checked.
  EXPECT_THAT(FromToRotation(kRight, -kRight) * kRight, IsNear(-kRight));
  EXPECT_EQ(RotateTowards(Quat(), Quat(), 0), Quat());
}

TEST(SmoothDamp, CrossesTheSeamTheShortWayWithoutOvershooting) {
  float angle = 350;
  float velocity = 0;
  for (int i = 0; i < 100; ++i) {
    const float next = SmoothDampAngle(angle, 10, velocity, 0.2f, kInfinity, 1.0f / 30);
    // The short way from 350 to 10 is 20 degrees upwards. The result is not wrapped at 360 but
    // runs on to 370, so it may never fall.
    ASSERT_GE(next, angle - 1e-3f);
    angle = next;
  }
  EXPECT_NEAR(angle, 370, 0.01f);
}

TEST(Bounds, TransformedCoversEveryCorner) {
  // Scaling by 2 makes the size 4, 8, 12, and the quarter turn about y then swaps x and z to give
  // 12, 8, 4.
  const Bounds turned = Bounds::FromCenter({}, {2, 4, 6}).Transformed(Trs({1, 0, 0}, Euler(0, 90, 0), Vec3(2)));
  EXPECT_THAT(turned.Size(), IsNear(Vec3(12, 8, 4)));
  EXPECT_THAT(turned.Center(), IsNear(kRight));
  // The turned box contains the origin, so a default Bounds has to count as empty and not as a
  // point there.
  EXPECT_FALSE(Bounds().Intersects(turned));
}

TEST(Curve, InterpolatesAndHoldsItsEnds) {
  EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
  // The smooth curve is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(9), 20);
  EXPECT_EQ((Gradient{{{0, kBlack}, {1, kWhite}}}.Evaluate(0.5f)), kGray);
}

TEST(RandomGenerator, RepeatsFromASavedStateAndCoversItsRange) {
  RandomGenerator random(7);
  RandomGenerator saved = random;
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    // The upper end is left out for integers, so 3 is never drawn. 200 draws are ample to meet all
    // five values.
    const int value = random.Range(-2, 3);
    EXPECT_EQ(value, saved.Range(-2, 3));
    drawn.insert(value);
  }
  EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1, 2));
}

TEST(Format, FillsPlaceholders) {
  // Halves round away from zero, as 99.5 to 100 and -0.125 to -0.13. A value that rounds to zero
  // loses its minus sign, and a brace that is never closed stays as text.
  const std::pair<std::string, std::string> cases[] = {
      {Format("Level {0}", 3), "Level 3"},
      {Format("{0:D}:{1:00}:{2:00}", 49, 5, 0), "49:05:00"},
      {Format("{0:0.00} CpS", 2.675), "2.68 CpS"},
      {Format("{0:0}%", 99.5f), "100%"},
      {Format("{0:0.##} {1:0.##} {2:0.#}", 1.5, 2.0, -0.04), "1.5 2 0"},
      {Format("{1}{0} {0:F1}", 0.1f, "x"), "x0.1 0.1"},
      {Format("{0}", 500.0), "500"},
      {Format("{{0}} {1} {oops", 1), "{0} {1} {oops"},
      // A float rounds by its own shortest decimal, as it reads in a text, not by the double it widens to.
      {FormatNumber(2.675f, "0.00"), "2.68"},
      {FormatNumber(1.005f, "0.00"), "1.01"},
      {FormatNumber(9.995f, "0.00"), "10.00"},
      {FormatNumber(-0.125f, "0.00"), "-0.13"},
      {FormatNumber(1234567, "0.0"), "1234567.0"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ParsesOnlyWholeTexts) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble("-1.5"), -1.5);
  // The last text is too large for an int and has to fail, not wrap round.
  for (const char* bad : {"", " ", "1x", "1.0", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
}

}  // namespace
}  // namespace engine
