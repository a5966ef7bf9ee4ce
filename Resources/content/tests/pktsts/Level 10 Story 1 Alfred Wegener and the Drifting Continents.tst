1. Why does the article suggest Wegener was willing to question ideas that geologists took for granted?
   A. He had studied geology in Berlin under famous critics
   B. He had mapped the ocean floor during his expeditions
   C. He had found the first Mesosaurus fossils himself
  *D. He came to geology from outside, as a meteorologist
2. Why did the Mesosaurus fossils matter so much to Wegener's argument?
   A. Its fossils showed that land bridges had once joined the continents
   B. Its bones were found in Antarctica, far from any of today's reptiles
  *C. A freshwater reptile could not swim an ocean, yet it lived on both sides
   D. It was the only animal whose fossils appear on every single continent
3. Why was it significant that Glossopteris seeds were heavy?
  *A. They could not have been blown across the oceans
   B. They could have been carried across the sea by birds
   C. They sank into the mud and formed the coal deposits
   D. They grew only in the cold climates near the poles
4. What did the coal found in Antarctica suggest?
  *A. That the land was once in a warmer position on the globe
   B. That Antarctica was once covered by even thicker glaciers
   C. That coal can form from ice under enormous pressure
   D. That glaciers had carried the coal there from warmer lands
5. What was the main reason most geologists rejected continental drift?
   A. Wegener had no fossil evidence to support his idea
   B. The fit of the coastlines turned out to be inaccurate
   C. Wegener refused to publish his theory in a full book
  *D. Wegener could not explain how whole continents could move
6. What does the word "mechanism" most likely mean in the phrase "a believable mechanism"?
  *A. A process explaining how something happens
   B. A machine that measures the speed of moving rock
   C. A piece of evidence taken from ancient fossils
   D. A theory that has been accepted by physicists
7. What did Marie Tharp notice in her maps of the ocean floor?
   A. Fossils of Glossopteris buried under the Atlantic seafloor
   B. Magnetic stripes that formed mirror images on either side
  *C. A deep cleft down the middle of an underwater mountain range
   D. A sunken land bridge that once joined Africa to South America
8. How did the magnetic stripes support the idea of seafloor spreading?
   A. They showed that the magnetic field had never once changed
  *B. The stripes on each side of a ridge were mirror images
   C. They showed continents plowing through the seafloor
   D. They were strongest where the continents fit together
9. How does plate tectonics differ from Wegener's original idea?
   A. Continents move many meters each year rather than a few centimeters
  *B. Continents ride on plates rather than plowing through the seafloor
   C. Continents have stayed in place while only the ocean floors have moved
   D. Continents were never joined in a single landmass such as Pangaea
10. Which statement best expresses the author's view of Wegener's story?
   A. Experts should accept new ideas as soon as evidence appears
   B. Evidence alone is always enough to prove a theory correct
   C. Scientists from outside a field are usually right about that field
  *D. A strong idea may wait for the explanation and tools it needs
