1. What is Aunt Celeste's main job?
   A. Putting out fires with a crew on the ground
  *B. Watching the forest for any sign of smoke
   C. Measuring storms and lightning on the mountain
   D. Reporting the weather to a radio station
2. What is the fire finder used for?
   A. Measuring how far away a smoke is
   B. Finding the way down the mountain in fog
  *C. Reading the exact direction of a smoke
   D. Drawing the map of the whole area
3. What had Bridget really seen on her second morning?
  *A. Mist rising from a valley after rain
   B. Smoke from a campfire by one of the lakes
   C. Dust from trucks on the long gray highway
   D. A storm cloud moving in from the south
4. According to Aunt Celeste, how can you tell smoke from mist?
   A. Smoke is always darker gray than mist
  *B. Smoke keeps rising from the very same spot
   C. Mist rises only from lakes and rivers
   D. Mist moves faster than smoke in wind
5. What did Aunt Celeste say about Bridget's false alarm?
   A. It was a mistake that lookouts must never make
   B. It had wasted a whole morning of her work
   C. It happened because of the storm that week
  *D. She had once made the very same mistake
6. Why did Bridget stand on a stool with glass knobs during the storm?
   A. Glass keeps the stool from sliding
   B. The floor was wet from the rain
   C. She could watch the storm better from it
  *D. Glass does not carry electricity
7. How was the exact spot of the fire found?
  *A. Lines from two lookouts crossed at one point
   B. Bridget saw it through her aunt's binoculars
   C. The firefighters followed the smoke on foot
   D. A pilot flew over the ridge and spotted it
8. What most likely started the fire that Bridget spotted?
   A. A campfire left burning near one of the lakes
   B. Sparks from a truck on the long gray highway
  *C. Lightning striking a dead tree in the storm
   D. The sun heating the dry forest after rain
9. What does Bridget mean when she says the stars "look like spilled sugar"?
  *A. There are so many that they crowd the sky
   B. They are blurry because of the mist
   C. They shine brighter than the lights at home
   D. They seem close enough to touch
10. What does Bridget ask Dez to do while she is away?
   A. Climb the 87 steps when he visits next summer
   B. Feed Dumpling celery instead of carrots
   C. Write back and tell her some new jokes
  *D. Give Dumpling fresh water and clean his cage
