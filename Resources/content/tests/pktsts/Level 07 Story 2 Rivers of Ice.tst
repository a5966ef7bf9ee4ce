1. According to the passage, what is firn?
   A. Meltwater that has frozen inside cracks in rock
  *B. Snow that has been pressed into rounded grains
   C. A ridge of gravel left behind by melting ice
   D. Clear ice from the very bottom of an old glacier
2. Why can a glacier flow even though ice seems hard and brittle?
   A. Summer sun melts its surface, and the water carries it downhill
  *B. Deep in the ice, great pressure lets its crystals slowly slide
   C. The rocks frozen into its bottom roll along like wheels
   D. Each new winter of snow pushes the older ice down the valley
3. Which of these is an example of plucking?
   A. Rocks in the ice scrape long scratches into the bedrock
   B. A river cuts a narrow valley shaped like the letter V
  *C. Ice grips frozen pieces of bedrock and tears them loose
   D. A glacier drops a huge boulder on a different kind of rock
4. What can striations tell scientists long after a glacier has melted?
  *A. Which direction the ice traveled over the rock
   B. How thick the ice was at its farthest point
   C. How much fresh water the glacier once held
   D. How many thousands of years the glacier had lasted
5. A hiker finds a valley with steep sides and a broad, flat floor. What does the passage suggest about it?
   A. A river probably carved it by itself over many years
   B. It probably marks the farthest point a glacier reached
   C. It was probably flooded by the sea when the ice melted
  *D. A glacier probably widened it from an earlier narrow V shape
6. According to the passage, how did fjords form?
   A. Storm waves carved long inlets into the cliffs
  *B. The sea flooded valleys cut below sea level
   C. Moraines built long walls of debris along the shore
   D. Several cirques met and left a sharp, pointed peak
7. What does the word "erratics" mean as it is used in the passage?
  *A. Big boulders left where they clearly do not belong
   B. Glaciers that suddenly surge forward much faster than usual
   C. Bowl-shaped hollows carved high on a mountain
   D. Ridges that mark how far the ice once reached
8. What does "scouring" most likely mean in the sentence about the Great Lakes?
  *A. Scraping and wearing away
   B. Freezing solid from the top
   C. Filling slowly with meltwater
   D. Flowing gently over the land
9. What is the passage mostly about?
   A. Why scientists measure glaciers to learn how the climate is changing
   B. How the ice sheets of the last glacial period covered North America
  *C. How glaciers form from snow and reshape the land as they move
   D. How plucking and abrasion carve peaks such as the Matterhorn
10. Why do scientists watch glaciers closely today?
   A. The ice sheets are expected to cover North America again
   B. The glaciers supply most of the water for large cities
   C. Glaciers are the best record of the oldest rocks on Earth
  *D. Glaciers grow or shrink as the climate around them changes
