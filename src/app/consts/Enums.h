#pragma once

namespace plimble {

// The numbers of these enumerations stand in saved files and in pack data.

/// How the activity host chooses what is played next.
enum class PlayState { AutoSingleAct = 1, Manual, Test, Auto };

/// The kinds of level that a child can make.
enum class MyCreationType { Puzzle = 1, Dots, Maze, Story };

/// What a quiz shows on its cards.
enum class ContentType { Toys = 1, Number, Toy, Sweet, Shape };

/// The reward game that a level end leads to.
enum class LevelEndActivity { wheel = 1, scratch };

/// The last answer to the question whether to rate the app.
enum class ReviewResponse { None, Agree, Delay, Decline };

/// What stands between a child and a button for grown-ups.
enum class ParentalGate { numberLock, timer, none };

/// Whether a picture is cut to one size, or to one drawn from several.
enum class DifficultyType { Exact = 1, Range };

enum class SizeOption { Starter = 1, Advanced, Expert };
enum class SeqMode { Numbers = 1, EnABC };
enum class ConnectDotMethod { Draw = 1, Tap };
enum class ABCOption { Capitals = 1, SmallLetters };
enum class DotType { active = 1, passive };
enum class BarrierType { user = 1, perm, change, comp };
enum class SaleCategory { Toys = 1, Players, Facilities };
enum class PlayerSeqName { run = 1, jump, slide };
enum class Direction { top = 1, right, bottom, left };
enum class Orientation { PORTRAIT = 1, LANDSCAPE };
enum class ControlMode { Touch, Tilt };

/// How a toy or a pack's character shows itself off.
enum class ToyMove { horizontal, vertical, pop };

/// What a spell can meet, and what it does there.
enum class ObjectType { Player = 1, Enemy, Wall, Spell };
enum class SpellType { Offense = 1, Defense };

namespace consts {

inline constexpr SeqMode DefaultSeqMode = SeqMode::Numbers;
inline constexpr ConnectDotMethod DefaultConnectDotMethod = ConnectDotMethod::Draw;
inline constexpr SizeOption DefaultDotsNumSize = SizeOption::Starter;
inline constexpr SizeOption DefaultMazeSize = SizeOption::Starter;
inline constexpr DifficultyType DefaultDifficultyType = DifficultyType::Exact;
inline constexpr ABCOption DefaultABCOption = ABCOption::Capitals;
inline constexpr int DefaultDifficultyId = 3;
inline constexpr int DefaultDifficultyLevel = 1;
inline constexpr bool DefaultVoiceOver = true;
inline constexpr bool DefaultShowNextHint = true;
inline constexpr bool DefaultShowMask = false;

}  // namespace consts
}  // namespace plimble
