#pragma once
// The autopilot's late progression: after the black forest, the ruins' third
// stone opens the tribes' camps; the hero joins the Falcons of the ice, wins
// their gear from the Bucks' elder, opens the gulf and the dragon valley, and
// makes the middle bands' gear, the dragon kit and the supplies of a dungeon
// trip through the workshops, the sacrificial stand and the wine barrel.

#include <vector>

#include "wholegame/Pilot.h"
#include "wholegame/Planner.h"

namespace wholegame {

// The milestones from `stoneQuest2` to the full dragon kit and a stock of trip supplies, in the
// order a player takes them.
std::vector<Milestone> lateProgression();

// At home with the market open: sells the hunts' loot that piles up in the bin (fur, teeth,
// horn, bone, feathers) beyond what the recipes keep to the day's gold traders, one good a deal,
// each up to what a trader gives.
void sellLoot(Pilot& pilot);

// At home, once the ancestor totem stands: reads the skill books held, then spends the gold
// held beyond `reserve` on the fight skills (the blade trained twice as far as defence and the
// ranged skill) up to the levels gold pays; answers the levels bought.
int trainSkills(Pilot& pilot, double reserve);

// Plays the late milestones in order through the planner, the spare gold trained into the fight
// skills between them (as a player does at home); answers how many were reached and records the
// day each was (`planner.stop` says why it stopped).
std::size_t playLate(Planner& planner, const std::vector<Milestone>& late, std::vector<int>& days);

}  // namespace wholegame
