/*
 * Checks that an Animator stores bools and triggers by name and tells its listener about changes,
 * without any world or scene.
 */
#include "engine/ui/animator.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Animator, ParametersNotifyOnChangeAndTriggersStayUntilConsumed) {
  Animator animator;
  std::vector<std::pair<std::string, bool>> heard;
  animator.onParameterChanged.AddListener(
      [&](const std::string& name, bool value) { heard.emplace_back(name, value); });
  animator.SetBool("play", false);  // a new bool starts false: no change
  animator.SetBool("play", true);
  animator.SetBool("play", true);
  animator.SetTrigger("On");
  EXPECT_TRUE(animator.GetBool("play"));
  EXPECT_TRUE(animator.GetTrigger("On"));
  EXPECT_TRUE(animator.ConsumeTrigger("On"));
  EXPECT_FALSE(animator.ConsumeTrigger("On"));
  animator.SetTrigger("Off");
  animator.ResetTrigger("Off");
  EXPECT_FALSE(animator.GetTrigger("Off"));
  EXPECT_FALSE(animator.GetBool("never set"));
  // Neither the repeated SetBool nor ConsumeTrigger appears here, while ResetTrigger on a set
  // trigger is reported as a change to false.
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{
                       {"play", true}, {"On", true}, {"Off", true}, {"Off", false}}));
}
