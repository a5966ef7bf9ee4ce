1. What is the passage mostly about?
   A. Why coast redwoods grow taller than all other trees
  *B. How water rises to the tops of tall trees without any pump
   C. How root pressure pushes water and minerals up a tree trunk
   D. How engineers learned the limits of pumps in deep mine shafts
2. Why does the author describe the suction pump used in old wells?
   A. To show that a tree lifts water on the same principle as a well pump
   B. To explain how the weight of the air pushes water to the treetops
  *C. To rule out suction, since such a pump cannot lift water past ten meters
   D. To show how miners first measured the height of the tallest trees
3. According to the passage, why can root pressure not explain how water reaches the top of a tall tree?
  *A. It is weak, missing in many trees and strongest at night
   B. It is so strong that it forces water out of the leaf edges
   C. It works only by day, while the leaf pores are open
   D. It is strongest on hot afternoons, when the pores are shut
4. According to the passage, what supplies the energy that lifts water in a tree?
   A. The roots, by squeezing water up into the trunk
   B. The sugar that the leaves make during photosynthesis
   C. The living xylem cells, which contract in waves
  *D. The sun, by making water evaporate from the leaves
5. What does the word "cohesion" most likely mean as it is used in the passage?
   A. The clinging of water to the walls of a narrow tube
  *B. The attraction of water molecules to one another
   C. The escape of water vapor through pores in a leaf
   D. The pressure that builds up in the roots at night
6. What happens when a botanist cuts into a stem on a sunny day?
   A. The water oozes from the cut, as it would from a squeezed hose
   B. Air rushes into the cut and the stem starts to make faint clicks
   C. Droplets gather along the cut and look like dew
  *D. The water pulls back from the cut, as a stretched rope would
7. Based on the passage, when would a tree most likely suffer cavitation?
   A. On a humid night, when most of its stomata are closed
   B. In early spring, when its roots are pushing the water upward
  *C. During a drought, when the tension on its water is highest
   D. After a gentle rain, when its roots are well supplied
8. What can the reader infer from the small, thick leaves at the tops of the tallest redwoods?
  *A. Water becomes scarcer near the top of a very tall tree
   B. The highest leaves receive more sunlight than they can use
   C. The top branches are younger than the lower ones
   D. The highest leaves lose the most water through their pores
9. According to the passage, what helps a tree keep its leaves supplied after some of its xylem cells fail?
   A. Root pressure refills broken cells at night
  *B. Water has many side-by-side routes to take
   C. The living xylem cells seal each break quickly
   D. Thick cell walls keep the water from stretching
10. Which statement best describes what researchers have estimated about the greatest possible height of a tree?
  *A. It lies not far above the height of the tallest trees now standing
   B. It is about ten meters, the same as the limit of a suction pump
   C. Trees could grow without limit if their roots went deep enough
   D. The tallest redwoods have already passed it and are now shrinking
