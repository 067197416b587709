#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/adventure_stars.h"
#include "game/state/date_time.h"
#include "game/state/ids.h"
#include "game/state/mission.h"
#include "game/state/saved.h"
#include "game/state/ship_setup_data.h"

namespace game {

/// Everything the player has done and chosen, one property for each saved key. Items and lootboxes are in
/// `InventoryScript`. Keys, stored types and defaults are a saved format and must not change.
class LocalData {
    static int BottomPlace();
    static int FirstPensionChance();
    static ShipSetupData UnfittedShip();

public:
    /// The stars of an adventure level; -1 until it is completed.
    static int GetAdvantureTokens(int lvl);
    static void SetAdvantureTokens(int lvl, int value);

    /// A special pack beyond the last counts as bought, so it is never offered.
    static bool GetIsStarterPurchased(int idx);
    static void SetIsStarterPurchased(int idx, bool value);

    /// The cloud snapshot.
    static std::string GetSerealizedSaves();
    /// False, with the reason logged and nothing changed, unless the whole snapshot is sound.
    [[nodiscard]] static bool ApplyDownloadedSave(std::string_view saves);

    /// Drops every value held in memory, as at the start of a run. See also `ForgetGameState`.
    static void Forget();

    /// Losses in a row in this run; -1 stops the count. Not saved.
    inline static int DeathsStreak = 0;

    // Currencies
    inline static Saved<int, IntAsFloat> Coins{"money", 0};
    inline static Saved<int, IntAsFloat> Rubies{"ruby", 0};
    inline static Saved<int, IntAsFloat> Batteries{"battery", 0};
    inline static Saved<int> Mana{"mana", 0};
    inline static Saved<int> AbilityPoints{"unspent_ability_points", 0};

    // League standing
    inline static Saved<int> AvatarLvl{"current_avatar_lvl", 1};                     // the league, from 1
    inline static Saved<int> CurrentPlaceInLeague{"place_in_league", &BottomPlace};  // 1 is the top
    inline static Saved<int> WinsInLeague{"wins_in_league", 0};
    inline static Saved<int> FusePointsEarnedInLeague{"league_fuse_p_earn", 0};
    inline static Saved<int> FuseCount{"fuse_c", 0};
    inline static Saved<int> PigHuntsCount{"pighunt_c", 0};
    inline static Saved<int> ShipyardOpenCount{"shipyard_open_c", 0};  // since the last duel won
    inline static Saved<bool> FirstWinInLeague{"first_win_in_league", false};
    inline static Saved<bool> CanSetFirstWinFlag{"can_set_first_win_flag", false};
    inline static Saved<bool> PrevLeagueResult{"prev_league_result", false};       // it ended in promotion
    inline static Saved<int> PrevLeagueResultNumb{"prev_league_result_numb", -1};  // -1: no league end to show
    inline static Saved<int> PrevLeagueResultPlace{"prev_league_result_place", -1};
    inline static Saved<int> Prestige{"prestige", 0};
    inline static Saved<int> MaxSlotsCount{"max_slots_count", 1};
    inline static Saved<std::string> CurrentLeaguePlayers{"league_players"};  // JSON; empty between leagues
    inline static Saved<bool> UnfinishedLeagueFight{"unfinished_league_fight", false};

    // The next fight
    inline static Saved<int> FightMode{"fight_mode", Fight::kLeague};
    inline static Saved<bool> UnfinishedQuickFight{"unfinished_quick_fight", false};
    inline static Saved<int> QuickFightTokens{"quick_fight_tokens", 0};
    inline static Saved<int> QuickFightStreak{"quick_fight_streak", 0};
    inline static Saved<int> QuickFightPigCountIdx{"quickfight_pig_count_idx", -1};  // a column of PigCountByLeague
    inline static Saved<std::string> JustUnlockedPig{"unlock_pig"};                  // still to be announced
    inline static Saved<bool> ShipSetupChanged{"ship_setup_changed", true};          // since the last upload

    // Lootboxes, rewards and the shop
    inline static Saved<int> NewLootboxIdx{"new_lootbox_idx", -1};        // a slot still to be shown
    inline static Saved<int> UpgradedLootboxIdx{"upgr_lootbox_idx", -1};  // likewise
    inline static Saved<bool> DropGuaranteeUsed{"drop_guarantee_used", false};
    inline static Saved<int> RareItemInPensionChance{"pension_rare_item_chance", &FirstPensionChance};  // percent
    inline static Saved<int> AdvContainerProgress{"adv_box_prog", 0};
    inline static Saved<int> AdsTargetIdxForLootbox{"ad_box_target_idx", 0};  // into AdsForAdvContainer
    inline static Saved<int> DontUseDoubleCounter{"dont_use_mult", 0};        // rewards taken undoubled in a row
    inline static Saved<int> CompleteDailyMissionsCount{"complete_daily", 0};
    inline static Saved<int> AdsGetNewDailyMissionsProgress{"adv_mission_prog", 0};
    inline static Saved<int> AdsGetNewDailyMissionsTarget{"adv_mission_target", 0};
    inline static Saved<int> CurrentVisibleSpecPack{"visible_spec_pack", -1};
    inline static Saved<bool> FortuneWheelFreeSpin{"free_spin", true};
    inline static Saved<bool> FirstSpinDone{"first_spin", false};
    inline static Saved<bool> PaidUser{"paid_user", false};  // sees no interstitials

    // Settings
    inline static Saved<std::string> Nickname{"nickname"};  // empty until chosen
    inline static Saved<int> SfxMusicMode{"current_sfx_music_mode", SoundMode::kAll};
    inline static Saved<bool> IsNotificationsEnabled{"current_notification_mode", true};
    inline static Saved<bool> IsVibroEnabled{"vibration_enabled", true};
    inline static Saved<bool> GdprConsent{"gdpr", false};
    inline static Saved<bool> GdprShown{"gdprShown", false};
    inline static Saved<bool> AutoFight{"auto", false};
    inline static Saved<bool> CapVipSkin{"cap_vip", false};
    inline static Saved<int> LoadingTipIdx{"tip_idx", 1};

    // Tutorials
    inline static Saved<bool> StartLvlTutorComplete{"start_lvl_tutorial_complete", false};
    inline static Saved<bool> CapShotTutorCompletEventSent{"cannon_is_learned", false};  // the tutorial is done
    inline static Saved<bool> ContrTutorComplete{"contr_tutor_done", false};
    inline static Saved<bool> ContrTutorOpponentSwapped{"contr_tutor_opp_swapped", false};
    inline static Saved<bool> DiedFromContrTutorOpponent{"died_contr_tutor", false};
    inline static Saved<bool> QuickfightTutrComplete{"quickfight_tutr_complete", false};
    inline static Saved<bool> OpenBoxTutorComplete{"open_box_tutor_complete", false};
    inline static Saved<bool> RubyForBoxOpenTutorReceived{"prize_rubies_for_open_box", false};
    inline static Saved<int, OptionalId> ShowItemInstallTutor{"id_to_install_tutor", ItemId::kNone};
    inline static Saved<bool> PensionTutorComplete{"pension_tutor_complete", false};
    inline static Saved<bool> HullFuseTutorComplete{"hull_fuse_tutor_complete", false};
    inline static Saved<bool> ShouldDropCatsForTutor{"should_drop_cats_for_tutor", false};
    inline static Saved<bool> ShowCatFuseTutor{"show_cat_fuse_tutor", false};
    inline static Saved<bool> CanShowSellTutor{"can_show_sell_tutor", false};
    inline static Saved<bool> JustCompleteSellTutor{"just_after_sell_tutor", false};
    inline static Saved<bool> ShowDmgMatrixTutor{"show_dmg_matrix_tutor", false};
    inline static Saved<bool> MatrixDmgTutorComplete{"matrix_dmg_tutor_complete", false};
    inline static Saved<bool> AutoFightTutorComplete{"auto_tutor_complete", false};
    inline static Saved<bool> DailyMissionTutorComplete{"daily_mission_tutor_complete", false};
    inline static Saved<bool> ItemInfoTutorComplete{"item_info_tutor_done", false};
    inline static Saved<bool> CanShowItemInfoTutor{"show_item_info_tutor", false};
    inline static Saved<bool> FirstSniperDropped{"first_sniper_dropped", false};
    inline static Saved<bool> LvlUp1Shown{"lvlup1_shown", false};

    // Analytics events that go out once per player
    inline static Saved<bool> FirstLeagueFightStarted{"first_league_fight_start", false};
    inline static Saved<bool> FirstIAPBought{"f_iap", false};
    inline static Saved<bool> FirstAdFinished{"first_ad_finished", false};
    inline static Saved<bool> FirstAdBoxReceived{"first_ad_box", false};
    inline static Saved<bool> FirstQuickfightStart{"first_quickfight_start", false};
    inline static Saved<bool> CapShotTutorStartEventSent{"cap_shot_tutor_start_sent", false};
    inline static Saved<bool> QuickfightTutorStartSent{"quickfight_tutor_start_sent", false};
    inline static Saved<bool> QuickfightOpenMenuSent{"quickfight_open_menu_sent", false};
    inline static Saved<bool> BoxOpenTutorStartSent{"box_open_tutor_start_sent", false};
    inline static Saved<bool> BoxInfoOpenEventSent{"box_info_open_event_sent", false};
    inline static Saved<bool> BoxStartOpenEventSent{"box_start_open_event_sent", false};
    inline static Saved<bool> BoxOpenRubyEventSent{"box_open_ruby_event_sent", false};
    inline static Saved<bool> LeagueTutorStartSent{"league_tutor_start_sent", false};
    inline static Saved<bool> LeagueTutorOpenTableSent{"league_tutor_open_table_sent", false};
    inline static Saved<bool> PensTutorStartSent{"pens_tutor_start_sent", false};
    inline static Saved<bool> PensTutorOpenShopSent{"pens_tutor_openshop_sent", false};
    inline static Saved<bool> SetupCatStartSent{"setup_cat_start_sent", false};
    inline static Saved<bool> SetupCatDndSent{"setup_cat_dnd_sent", false};
    inline static Saved<bool> SellTutorStartedSent{"sell_tutor_started_sent", false};
    inline static Saved<bool> CatFuseTutorStartSent{"cat_fuse_tutor_start_sent", false};
    inline static Saved<bool> CatFuseTutorSelectSent{"cat_fuse_tutor_select_sent", false};
    inline static Saved<bool> CatFuseTutorCompleteSent{"cat_fuse_tutor_complete_sent", false};
    inline static Saved<bool> HullFuseTutorStartSent{"hull_fuse_tutor_start_sent", false};
    inline static Saved<bool> HullFuseTutorSelectSent{"hull_fuse_tutor_select_sent", false};
    inline static Saved<bool> HullFuseTutorCompleteSent{"hull_fuse_tutor_complete_sent", false};
    inline static Saved<bool> FirstNonMotivFuse{"first_non_motiv_fuse", false};
    inline static Saved<bool> FirstNonMotivSell{"first_non_motiv_sell", false};
    inline static Saved<bool> FirstNonMotivItemInstall{"first_non_motiv_install", false};
    inline static Saved<bool> FirstNonMotivLootboxOpen{"first_non_motiv_box_open", false};
    inline static Saved<bool> FirstNonMotivPens{"first_non_motiv_pens", false};
    inline static Saved<bool> FirstNonMotiveShopOpen{"first_non_motive_shop_open", false};
    inline static Saved<bool> NickInptShown{"nick_inpt_shown", false};

    // Prompts and cloud saves
    inline static Saved<bool> RateShown{"rate_shown", false};
    inline static Saved<bool> DontRemindRate{"dont_remind_rate", false};
    inline static Saved<bool> FeedbackScreenShown{"feedback_shown", false};
    inline static Saved<bool> NeedShowFeedback{"need_feedback", false};
    inline static Saved<bool> NeedCloudSaveCheck{"chck_cloud", false};  // look for a cloud save before uploading
    inline static Saved<bool> CloudNameSaved{"name_saved", false};
    inline static Saved<bool> PatternsWiped{"patt_wipe", false};  // the one-time reset of old installs

    // Records and lists
    static Saved<ShipSetupData> PlayerShipSetup;                // its Lvl is -1 until the ship is first fitted
    static Saved<std::vector<std::string>> QuickFightPatterns;  // empty while no hunt is prepared
    static Saved<std::vector<Mission>> ActiveDailyMissions;     // in the order shown, each key once

    // Times
    inline static Saved<DateTime> StarterPackStartTime{"starterPackStartTime"};
    inline static Saved<DateTime> LastPensionTime{"last_pension_time"};
    inline static Saved<DateTime> LastSubRewardTime{"last_sub_reward_time"};
    inline static Saved<DateTime> AdsBoxLastResetTime{"last_ads_reset"};
    inline static Saved<DateTime> FortuneWheelLastResetTime{"fortune_reset"};
    inline static Saved<DateTime> DailyMissionLastResetTime{"daily_mission_upd"};
    inline static Saved<DateTime> LastCloudSaveTime{"cloud_save_t"};
    inline static Saved<float> TimeDiffWithServ{"time_diff_with_serv", 0.0f};  // hours the server is ahead

private:
    friend class SaveSerizeStruct;

    inline static Saved<AdventureStars> advantureStars{"advanture_stars"};
    static Saved<bool> starterPurchased[kSpecialPackCount];
};

}  // namespace game
