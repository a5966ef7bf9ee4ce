1. What does the article compare a leaf to?
   A. A small solar panel
   B. A water tank for the tree
  *C. A tiny food factory
   D. A green sticker on a page
2. According to the article, what gives many oak leaves their brown color?
  *A. Substances left after the bright colors break down
   B. Sugars that get trapped in the leaves in the fall
   C. Chlorophyll that turns brown when it freezes
   D. Red and yellow colors mixing together in the leaf
3. Why can't we see the yellow and orange colors in summer?
   A. They are made only when nights turn cool
  *B. So much green chlorophyll covers them up
   C. They stay hidden inside the branches
   D. The bright summer sun fades them away
4. What do many trees stop doing as autumn arrives?
   A. They stop making red and purple colors
   B. They stop making yellow and orange colors
   C. They stop trapping sugar in their leaves
  *D. They stop making new chlorophyll
5. How are red and purple colors different from yellow and orange ones?
  *A. They are newly made in fall from trapped sugars
   B. They hide under the green chlorophyll all summer long
   C. They come up from the soil through the roots
   D. They appear only on trees that have needles
6. What kind of weather helps trees make brighter reds?
  *A. Sunny days followed by cool nights
   B. Cloudy days and warm nights
   C. Weeks of steady autumn rain
   D. An early snow before leaves fall
7. Why does the author compare the color change to peeling off a green sticker?
   A. To show that leaves peel apart as they dry out
   B. To show that red colors are added on top
  *C. To show the yellow was underneath all along
   D. To show how the stem is cut off from the branch
8. What cuts a leaf off from the tree before it falls?
   A. Frost that cracks the stem where it meets the branch
  *B. A layer of cells where the stem meets the branch
   C. Cool nights that dry the stem until it snaps
   D. Sugars that get trapped inside the stem
9. Why do many trees drop their leaves before winter?
   A. To make room for the flowers in the spring
   B. To keep the ground from freezing too hard
   C. To give the roots sugar to eat all winter
  *D. To save water when the ground could freeze
10. What helps evergreen needles stay on all winter?
   A. Extra chlorophyll that keeps them warm
  *B. A waxy coating that helps keep water in
   C. A layer of cells that holds them tight
   D. Thick bark that covers and shields them
