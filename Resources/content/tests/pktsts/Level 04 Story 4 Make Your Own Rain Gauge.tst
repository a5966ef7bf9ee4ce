1. According to the article, why is it worth building your own rain gauge?
   A. Weather reports do not measure rain at all
   B. The airport gauge is often broken
   C. Rain gauges cost a lot in stores
  *D. Rainfall differs from place to place
2. Why do the pebbles go in the bottom of the bottle?
   A. They soak up extra water so it will not spill over
   B. They make the rain fall straight into the bottle
  *C. They fill the bumps and keep wind from tipping it
   D. They keep the funnel from sliding into the water
3. Where is the zero line on the gauge?
  *A. At the top of the water covering the pebbles
   B. At the bottom of the bottle, below the pebbles
   C. At the place where the top of the bottle was cut
   D. At the first mark at the end of the ruler
4. What is the top part of the bottle used for?
  *A. It is turned upside down to make a funnel
   B. It is filled with pebbles and set on flat ground
   C. It is used to pour water back to the zero line
   D. It is thrown away once the bottle has been cut
5. Besides guiding the rain in, what does the funnel do?
   A. Makes the water level easier to see
  *B. Keeps the sun from drying up the rain
   C. Keeps the wind from tipping it over
   D. Keeps the ice from cracking the plastic
6. How far apart are the marks you make on the tape?
   A. Half an inch
   B. One whole inch
  *C. A quarter of an inch
   D. One third of an inch
7. Where should you set up your rain gauge?
   A. Under a tree, where wind cannot tip it over
  *B. In an open spot away from trees and roofs
   C. Close to a wall, so it will stay straight
   D. By a window, so you can read it from inside
8. How should you read the gauge?
   A. From above, looking straight down through the funnel
   B. By pouring the water into a measuring cup
  *C. With your eyes level with the top of the water
   D. By holding it up toward the morning sun
9. Why should you bring the gauge inside before a hard freeze?
   A. Snow would fill the funnel and spill over
  *B. Freezing water could crack the plastic
   C. Cold weather would make the tape fall off
   D. Ice would melt and make the reading wrong
10. What does the article suggest doing with a friend across town?
   A. Taking turns checking one gauge every day
   B. Sharing one notebook to record the amounts
   C. Building one large gauge to set up together
  *D. Comparing your rain numbers after each storm
