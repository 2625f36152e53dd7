#pragma once
// Named keys of the catalogue's records.

namespace game {

// The keys of an item record, spelled as the stored files have them
// ("itemSLot", "wpnLenght"): a key typed the natural way reads as an empty
// value and nothing says so, hence these names. Skill and feature records
// share the id, title and mana keys; a buff in Buffs holds Prop and
// PropBaseValue; the Wpn keys are a weapon's.
namespace ItemKey {
inline constexpr const char* Id = "itemId";
inline constexpr const char* Slot = "itemSLot";
inline constexpr const char* Title = "itemTitle";
inline constexpr const char* Biome = "itemBiome";
inline constexpr const char* Source = "source";
inline constexpr const char* Sprite = "itemSprite";
inline constexpr const char* Frame = "itemFrame";
inline constexpr const char* Animation = "itemAnimation";
inline constexpr const char* Depth = "itemDepth";
inline constexpr const char* IconSet = "itemIconSet";
inline constexpr const char* Icon = "itemIcon";
inline constexpr const char* IconScale = "itemIconScale";
inline constexpr const char* Level = "itemLevel";
inline constexpr const char* MinLevel = "itemMinLevel";
inline constexpr const char* MaxLevel = "itemMaxLevel";
inline constexpr const char* LevelBoost = "itemLevelBoost";
inline constexpr const char* BasePrice = "itemBasePrice";
inline constexpr const char* Price = "itemPrice";
inline constexpr const char* Available = "itemAvailable";
inline constexpr const char* Owned = "itemOwned";
inline constexpr const char* Affordable = "itemAffordable";
inline constexpr const char* Locked = "itemLocked";
inline constexpr const char* Secret = "itemSecret";
inline constexpr const char* Lockable = "itemLockable";
inline constexpr const char* LockString = "itemLockString";
inline constexpr const char* Unlock = "itemUnlock";
inline constexpr const char* Mana = "itemMana";
inline constexpr const char* Properties = "itemProperties";
inline constexpr const char* Buffs = "itemBuffs";
inline constexpr const char* BuffStr = "buffStr";
inline constexpr const char* Prop = "itemProp";
inline constexpr const char* PropBaseValue = "itemPropBaseValue";
inline constexpr const char* WpnSpriteMelee = "wpnSpriteMelee";
inline constexpr const char* WpnSpriteRanged = "wpnSpriteRanged";
inline constexpr const char* WpnSpriteMeleeEnemy = "wpnSpriteMeleeEnemy";
inline constexpr const char* WpnSpriteRangedEnemy = "wpnSpriteRangedEnemy";
inline constexpr const char* WpnRanged = "wpnRanged";
inline constexpr const char* WpnComboSet = "wpnComboSet";
inline constexpr const char* WpnLength = "wpnLenght";
inline constexpr const char* WpnWeight = "wpnWeight";
inline constexpr const char* WpnAngleFix = "wpnAngleFix";
inline constexpr const char* WpnProjectile = "wpnProjectile";
inline constexpr const char* WpnAmmoDrain = "wpnAmmoDrain";
}  // namespace ItemKey

}  // namespace game
