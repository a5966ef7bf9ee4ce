1. What is the only hard part of an octopus's body?
  *A. Its beak, which looks like a parrot's
   B. Its suckers, which can taste food
   C. Its round head, which holds its brain
   D. Its skin, which has bumps like coral
2. According to the article, how can you tell whether an octopus will fit through a hole?
   A. If one arm fits, the rest can follow
   B. If its head fits, the body can too
   C. If its eyes fit, it can squeeze in
  *D. If its beak fits, the rest fits too
3. What surprising thing can an octopus's suckers do?
   A. Change color to match rocks
  *B. Taste the things they touch
   C. Shoot out a cloud of ink
   D. Hear sounds in the water
4. How does an octopus keep a fish from seeing it?
  *A. It changes color to match what is around it
   B. It hides behind a wall of shells and stones
   C. It digs a hole under the sand on the sea floor
   D. It curls up inside an empty clam shell
5. What does an octopus do when a shark or seal comes near?
   A. Turns green to match the seaweed
  *B. Shoots out dark ink, then jets away
   C. Squeezes into its den and piles up stones
   D. Grabs a rock with its suckers and holds on
6. How fast can the special cells in an octopus's skin change color?
   A. In a little over a minute
   B. In about an hour
   C. In a day or two
  *D. In less than a second
7. What have some octopuses in aquariums learned to do?
   A. Come over when a keeper calls their names
   B. Knock on the glass when they want food
   C. Turn off the lights in their tanks
  *D. Unscrew the tops of jars to get food
8. Where do many octopuses rest during the day?
   A. In a hole they dig in the sandy floor
   B. Among the branches of a coral reef
  *C. In a den, a small space between rocks
   D. Out in the open on a flat rock
9. How does a mother octopus care for her eggs?
   A. She carries them on her arms
   B. She hides them in a cloud of dark ink
  *C. She guards them and blows water over them
   D. She covers them with small stones
