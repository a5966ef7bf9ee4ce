1. Where do monarchs from eastern North America spend the winter?
   A. In groves along the coast of California
  *B. In mountain forests in central Mexico
   C. In the milkweed fields of Texas
   D. In the forests of southern Canada
2. How does the article describe a monarch's chrysalis?
  *A. A hard green case dotted with gold
   B. A soft white case spun from silk
   C. A brown case striped with black
   D. A milkweed leaf rolled into a tube
3. Why do birds usually leave monarchs alone?
   A. They fly too high for most birds to reach
  *B. Milkweed poison makes them taste terrible
   C. They gather in crowds too big to attack
   D. Their bright wings frighten birds away
4. What does the phrase "acts like a warning sign" suggest about the monarch's orange color?
   A. It helps monarchs find one another in the winter
   B. It warns other monarchs that a bird is near
  *C. It tells birds that the butterfly is bad to eat
   D. It shows that the butterfly is ready to fly south
5. What makes the "super generation" different from monarchs born earlier in the summer?
   A. They lay eggs at once and live only a few weeks
  *B. They wait to lay eggs and can live eight months
   C. They are larger and can fly twice as far
   D. They hatch in Mexico and fly north in spring
6. How long do most monarchs that hatch in early summer live?
   A. Only two to six months
   B. As long as eight months
   C. Only three or four days
  *D. Only two to six weeks
7. Why is it puzzling that monarchs find their way to Mexico?
   A. They cannot see the mountains from so far away
   B. They travel alone rather than in large groups
  *C. The ones flying south have never made the trip
   D. They fly only at night, when the sun is down
8. According to the article, what do monarchs use to find their direction?
   A. The smell of milkweed carried on the wind
   B. Rivers and roads they remember
   C. The calls of other monarchs flying nearby
  *D. The sun's position, along with an inner clock
9. Why do scientists put tiny stickers on monarch wings?
   A. To make the butterflies easier for birds to spot
   B. To protect the thin wings from wind and rain
  *C. To learn where a found butterfly began its trip
   D. To count how many monarchs visit each garden
10. What does the end of the article say about monarchs today?
  *A. They face threats, but many people help them
   B. Milkweed grows best along roads and in gardens
   C. Monarchs have recovered and need no more help
   D. They no longer spend winters in Mexico at all
