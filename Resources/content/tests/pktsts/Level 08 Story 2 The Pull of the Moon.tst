1. Why does the moon pull harder on one side of Earth than on the other?
   A. That side holds more ocean water for the moon to pull
  *B. That side is nearer the moon by about the width of Earth
   C. That side is also being pulled by the sun at the same time
   D. That side spins toward the moon faster than the far side
2. How does the passage explain the bulge of water on the side of Earth facing away from the moon?
   A. The sun pulls that water toward itself at the very same time
   B. Winds pile the water up on the night side of the planet
   C. The water is thrown outward because Earth spins so fast
  *D. Earth is pulled toward the moon more than that distant water
3. Why do many coastlines have two high tides roughly every day?
  *A. As Earth turns, each coast passes through both bulges
   B. The sun raises one high tide and the moon raises the other
   C. The moon circles the whole Earth twice in every day
   D. Each bulge moves across the ocean twice in a day
4. Why does high tide come about fifty minutes later each day?
   A. The water takes longer to pile up in narrow bays and inlets
   B. Earth's spin slows down by a few minutes every single day
  *C. The moon moves on, so Earth must turn a bit farther
   D. The sun's pull drags the bulges back by about fifty minutes
5. A fisherman notices that the moon is full. What kind of tide does the passage suggest he should expect?
  *A. A spring tide, with a bigger gap between high and low water
   B. A neap tide, because the sun and moon pull at right angles
   C. A neap tide, with little difference between high and low water
   D. A spring tide, because it is the season when the water rises
6. What does the word "neap" describe in the passage?
   A. The very largest tides of the year, such as those in Fundy
   B. Tides that are raised by the pull of the sun alone
   C. The low water that arrives about fifty minutes later each day
  *D. Weaker tides when the sun's and moon's pulls partly cancel
7. Why does the Bay of Fundy have such large tides?
   A. The moon passes closer to that bay than to other coasts
  *B. Its water is funneled into a narrow bay and piles up
   C. It is almost closed in by land, like the Mediterranean
   D. Rivers pour extra water into the bay at every high tide
8. What does the passage suggest about creatures in the intertidal zone?
   A. They are covered by water only during spring tides
   B. They close their shells only when neap tides arrive
  *C. They must survive being both wet and dry each day
   D. They follow the water out each time the tide falls
9. Why can tides be predicted years ahead, more reliably than the weather?
   A. Each coastline's shape keeps its tides the same each year
  *B. The moon and sun that drive them move in regular cycles
   C. Harbor pilots correct the tide tables every morning
   D. Winds and storms have no effect on the open sea
10. Which statement best summarizes the passage?
   A. The sun and the moon together control the weather of coastal towns
  *B. The moon's uneven pull raises tides, which the sun and coasts shape
   C. Tides are largest where the sea is almost surrounded by land
   D. Tides matter mostly to people who fish, sail, or surf for a living
