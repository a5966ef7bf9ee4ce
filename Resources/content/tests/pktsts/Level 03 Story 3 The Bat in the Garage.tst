1. What did Elsie hear Dad say on the phone?
   A. That a bat was sleeping in the attic
   B. That he had to buy a bat for the party
   C. That a bat had flown into the kitchen
  *D. That a bat was in the garage somewhere
2. Why did Elsie want to find the bat before Dad did?
   A. She wanted to keep it as a class pet
  *B. She wanted to help the bat get outside safely
   C. She wanted to show it at her birthday party
   D. She wanted to feed it bugs from the yard
3. Why did Elsie shine the flashlight up at the ceiling?
   A. She saw something move near the ceiling
   B. Cody heard a squeak coming from above
  *C. She knew bats like high places to hang
   D. The light switch was up near the ceiling
4. What did Cody think was the bat?
   A. A broken kite near the ceiling
   B. A coiled green garden hose on the wall
  *C. Mom's old umbrella on a hook
   D. Dad's rain boot in the corner
5. Why did Elsie prop the side door open?
  *A. So the bat could find its way outside
   B. So Dad could carry the party things inside
   C. So the garage would not smell like oil
   D. So they could run out if the bat woke up
6. What did the sign that Elsie taped to the door say?
  *A. BAT EXIT. PLEASE DO NOT CLOSE.
   B. BAT INSIDE. PLEASE DO NOT ENTER.
   C. BAT HOUSE. PLEASE BE QUIET.
   D. DANGER. BAT SLEEPING HERE.
7. What did Dad mean by "a bat"?
   A. A bat kite to fly at the party
  *B. A baseball bat for the ball game
   C. A real bat that lived behind the bikes
   D. A bat-shaped cake for Elsie's birthday
8. Why did Elsie's face turn pink?
   A. She was hot from searching the garage
   B. She was afraid Dad would be angry
  *C. She felt silly about her mix-up
   D. She was excited about her birthday
9. What happened at the end of the story?
   A. The bat from the garage flew out the side door
   B. Elsie hit the ball over the fence for a home run
   C. Cody found a real bat sleeping on the porch
  *D. A real bat flew over the yard catching bugs
