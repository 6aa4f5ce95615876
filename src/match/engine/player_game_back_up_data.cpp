/*
 * Fills the record that brings a member through the rebuilding of his team at half time. Each
 * constructor takes the shared identity, energy and log through TakeIdentity, then the first-half
 * values that his kind of footballer has. Fields of the other kind stay 0.
 */
#include "match/engine/player_game_back_up_data.h"

#include "model/field_player.h"
#include "model/goal_keeper.h"

// A null player leaves every field at its default, with no evaluation log.
PlayerGameBackUpData::PlayerGameBackUpData(const Ref<FieldPlayer>& player) {
  if (!player) return;
  TakeIdentity(*player);
  mShotPowerFirstHalf = player->mShotPowerFirstHalf;
  mShotAccuracyFirstHalf = player->mShotAccuracyFirstHalf;
  mHeaderFirstHalf = player->mHeaderFirstHalf;
  mAgilityFirstHalf = player->mAgilityFirstHalf;
  mAssistFirstHalf = player->mAssistFirstHalf;
  mVisionFirstHalf = player->mVisionFirstHalf;
  mControlFirstHalf = player->mControlFirstHalf;
  mDefenseFirstHalf = player->mDefenseFirstHalf;
  mTackleFirstHalf = player->mTackleFirstHalf;
  mSpeedFirstHalf = player->mSpeedFirstHalf;
  mToughnessFirstHalf = player->mToughnessFirstHalf;
  mStaminaFirstHalf = player->mStaminaFirstHalf;
  // The bonuses are kept apart from the base values, so the two can be told apart after the
  // rebuilding. A new ability needs a line in both groups here and fields in the header.
  mShotBonusFirstHalf = player->mShotBonusFirstHalf;
  mShotAccuracyBonusFirstHalf = player->mShotAccuracyBonusFirstHalf;
  mHeaderBonusFirstHalf = player->mHeaderBonusFirstHalf;
  mAgilityBonusFirstHalf = player->mAgilityBonusFirstHalf;
  mAssistBonusFirstHalf = player->mAssistBonusFirstHalf;
  mVisionBonusFirstHalf = player->mVisionBonusFirstHalf;
  mControlBonusFirstHalf = player->mControlBonusFirstHalf;
  mDefenseBonusFirstHalf = player->mDefenseBonusFirstHalf;
  mTackleBonusFirstHalf = player->mTackleBonusFirstHalf;
  mSpeedBonusFirstHalf = player->mSpeedBonusFirstHalf;
  mToughnessBonusFirstHalf = player->mToughnessBonusFirstHalf;
  mStaminaBonusFirstHalf = player->mStaminaBonusFirstHalf;
}

// As with a field player, null gives an empty record.
PlayerGameBackUpData::PlayerGameBackUpData(const Ref<GoalKeeper>& keeper) {
  if (!keeper) return;
  TakeIdentity(*keeper);
  // Toughness is the one ability that both kinds share, so it uses the same pair of fields.
  mToughnessFirstHalf = keeper->mToughnessFirstHalf;
  mToughnessBonusFirstHalf = keeper->mToughnessBonusFirstHalf;
  mJumpFirstHalf = keeper->mJumpFirstHalf;
  mSavingFirstHalf = keeper->mSavingFirstHalf;
  mPositioningFisrtHalf = keeper->mPositioningFisrtHalf;
  mReactionFisrtHalf = keeper->mReactionFisrtHalf;
  mCoarchingFisrtHalf = keeper->mCoarchingFisrtHalf;
  mJumpBonusFirstHalf = keeper->mJumpBonusFirstHalf;
  mSavingBonusFirstHalf = keeper->mSavingBonusFirstHalf;
  mPositioningBonusFisrtHalf = keeper->mPositioningBonusFisrtHalf;
  mReactionBonusFisrtHalf = keeper->mReactionBonusFisrtHalf;
  mCoarchingBonusFisrtHalf = keeper->mCoarchingBonusFisrtHalf;
}

// Takes what does not depend on the position, so both constructors must call it.
void PlayerGameBackUpData::TakeIdentity(const Player& player) {
  m_OwnedFootballerID = player.m_OwnedFootballerID;
  m_PcFootballerID = player.m_PcFootballerID;
  m_NpcFootballerID = player.m_NpcFootballerID;
  mMemberID = player.mMemberID;
  mEnergy = player.mEnergy;
  // Copies the pointer only: events counted later through either holder show up in both.
  m_EvaluationLog = player.m_EvaluationLog;
}
