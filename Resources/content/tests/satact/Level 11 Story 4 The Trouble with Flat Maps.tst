1. What is the passage mostly about?
   A. How Gerardus Mercator became the most famous mapmaker of his whole century
   B. Why the Peters map has now replaced the Mercator map in most of the classrooms
  *C. Why every flat map of the world distorts something, and how mapmakers choose
   D. How online street maps have made printed world atlases unnecessary
2. According to the passage, what did the theorem proved by Gauss show?
   A. A globe cannot show distances, angles and areas correctly
   B. Flat maps can be exact once instruments are precise enough
   C. A map that keeps shapes correct must also keep areas correct
  *D. Some distances must come out wrong on any flat map of a sphere
3. What task was Mercator's map designed for?
  *A. Steering ships across open ocean
   B. Comparing the sizes of continents
   C. Teaching geography in classrooms
   D. Finding streets within a city
4. How did Mercator keep small shapes correct on his map?
   A. He shrank the regions near the poles to match those near the equator
  *B. He stretched it north to south as much as he stretched it east to west
   C. He kept the lines of latitude evenly spaced from the equator to the poles
   D. He drew every continent at its true size relative to all of the others
5. According to the passage, how does Greenland compare with Africa?
   A. Greenland is about as large as Africa, as the Mercator map shows
   B. Africa is about four times larger, though it looks much smaller
  *C. Africa is about fourteen times larger, though they look alike in size
   D. Africa is slightly larger, though Greenland looks much larger
6. What does the word "belittled" most likely mean as it is used in the passage?
   A. Drawn with too little detail to be useful
   B. Left off the map or hidden at its edges
   C. Divided into too many small countries
  *D. Made to seem smaller and less important
7. Why did professional cartographers respond to Peters with irritation?
  *A. His "new" map resembled an older one and distorted shapes badly
   B. His map was copied from Mercator's and exaggerated the poles
   C. He refused to let charities and schools use his map freely
   D. He claimed that a globe was less accurate than any flat map
8. Which statement best describes the approach taken by the Robinson projection?
   A. It preserves the areas of all regions exactly, at a cost in shape
   B. It keeps the shapes of small regions exact, as Mercator's map did
  *C. It allows a little distortion of every kind, none of it extreme
   D. It was chosen by proof rather than by its appearance
9. Why do most online street maps use a variant of Mercator's projection?
   A. It shows the sizes of whole countries accurately when zoomed out
  *B. Its local shapes stay true, so street corners look square at any zoom
   C. It was the only projection that early computers were able to display
   D. It lets a traveler hold a constant compass bearing to reach an address
10. What can the reader infer about the author's view of maps?
   A. The Mercator projection ought to be removed from every classroom
   B. Flat maps are too distorted to be trusted for any serious use
   C. Equal-area maps are the only fair way to show the whole world
  *D. Any projection is useful if one knows what it chose to preserve
