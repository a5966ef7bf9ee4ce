1. What is a coral polyp?
   A. A tiny plant that makes food from sunlight
   B. A hard cup of stone left when a coral dies
  *C. A tiny animal with a soft, tube-shaped body
   D. A kind of plankton that drifts in the water
2. Which animals are corals related to?
  *A. Jellyfish and sea anemones
   B. Sea stars and sea turtles
   C. Parrotfish and moray eels
   D. Crabs, shrimp, and octopuses
3. How do reef-building corals create a reef over time?
   A. Polyps glue sand and shells together with tentacles
   B. Parrotfish pile up sand around the growing polyps
  *C. New polyps grow on the stony skeletons of old ones
   D. Algae turn the seawater into limestone on their own
4. What do the algae living inside corals provide?
   A. Stinging cells for catching passing plankton
   B. A hard skeleton of calcium carbonate
  *C. Much of the coral's food and often its color
   D. Shade that keeps the coral from overheating
5. Why do most reef-building corals grow in shallow, clear water?
   A. Deep water is too cold for their tentacles
  *B. Their algae need sunlight to make food
   C. Plankton lives only near the sunny surface
   D. Waves bring them minerals from the shore
6. What does the author mean by calling reefs "the rainforests of the sea"?
   A. They are thick with tall green sea plants
  *B. They hold a huge variety of living things
   C. They grow only in warm and rainy places
   D. They are being cut down by fishing boats
7. How do parrotfish help make sand?
   A. They dig sand up from beneath the reef floor
   B. They crush seashells against the rocks
   C. They carry sand from the beach
  *D. They grind up bits of coral skeleton as they feed
8. What happens during coral bleaching?
   A. Scientists clean dead coral with special chemicals
  *B. Stressed corals push out their algae and turn white
   C. Sunlight fades the color of corals near the surface
   D. Pollution coats the coral in a thin white layer
9. Based on the article, what will most likely happen to a bleached coral if the water cools soon enough?
  *A. The algae may move back in, and the coral may heal
   B. The coral will starve because it has no food
   C. The coral will grow new tentacles to catch food
   D. The skeleton will crumble into white sand
10. What does the word "erosion" most likely mean as it is used in the article?
   A. The rising of ocean water to a higher temperature
   B. The loss of color in corals that are stressed
   C. The building of new sandy beaches by parrotfish
  *D. The wearing away of land by water and waves
