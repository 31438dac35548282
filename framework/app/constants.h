// Named constants of the game, and of the layout of its assets.
#pragma once

namespace tamberlode {

// Holds fixed names, two durations in seconds and asset paths as compile-time constants, so
// nothing here runs or holds state.
struct Const {
    static constexpr char Chest[] = "Chest";
    static constexpr char Leech[] = "Leech";
    static constexpr char Gold[] = "Gold";
    static constexpr char CommonHintAudio[] = "sword_hit";
    static constexpr char MoveRecover[] = "MoveRecover";
    static constexpr int UpGreadStar = 2;
    static constexpr char MoveAttackAdd[] = "MoveAttackAdd";
    static constexpr char MoveHealthAdd[] = "MoveHealthAdd";
    static constexpr float roationtime = 0.5f;  // seconds
    static constexpr float movetime = 0.5f;     // seconds
};

// Folder names are written out again inside the longer paths, not joined from the short constants.
// Renaming AssetPackage therefore means changing six of these strings, and renaming UFConfig four.
struct ConstPath {
    static constexpr char c_ResourceFolder[] = "AssetPackage";
    static constexpr char c_ConfigFolder[] = "UFConfig";
    // Brings its own slash at both ends, unlike c_ResourceFolder, so text joined to it needs none.
    static constexpr char c_ResourceParentPath[] = "/AssetPackage/";
    static constexpr char UICreatPath[] = "AssetPackage/UI";
    static constexpr char UIPath[] = "UI/UIManager.prefab";
    static constexpr char assetsManifesttxt[] = "Assets/AssetPackage/UFConfig/Manifest.txt";
    static constexpr char assetsRuletxt[] = "Assets/AssetPackage/UFConfig/Rules.txt";
    static constexpr char assetsManifesttxtFolder[] = "Assets/AssetPackage/UFConfig";
    static constexpr char LIGHTMAP_RESOURCE_PATH[] = "Assets/Resources/Lightmaps/";
};

}  // namespace tamberlode
