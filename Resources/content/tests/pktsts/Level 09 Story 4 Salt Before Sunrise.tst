1. Why was Jasper opening the bakery alone?
   A. His aunt had decided he was ready to run it by himself
   B. Mrs. Fitch was ill and could not come in before noon
   C. His aunt was at the airport to pick up a cousin's whole family
  *D. A storm had canceled his aunt's flight home from a wedding
2. Which task was already done before Jasper arrived that morning?
   A. The sandwich bread had been mixed and left to rise overnight
  *B. The country loaves' dough was already made and chilling
   C. The ovens had been lit so that they would be hot by four
   D. The standing orders had been packed and set by the door
3. Why did Jasper cut a slash across the top of each country loaf?
   A. To mark which of the loaves belonged to the diner's order
   B. To let the salt soak evenly into the rising dough
  *C. So the bread could expand without bursting its sides
   D. So the loaves would cool more quickly on the racks
4. How did Jasper discover that something was wrong with the sandwich bread?
   A. Mrs. Fitch noticed that the loaves had not risen
  *B. He tasted it and saw the salt tub still sealed
   C. The diner's cook called to complain about it
   D. The loaves burst their sides in the hot oven
5. What does the comparison of the bread to "a song played without any of its low notes" suggest?
  *A. The bread was not spoiled but lacked its full flavor
   B. The bread had risen unevenly and looked lopsided
   C. The bread was so hard that it was painful to chew
   D. The bread was too sweet because of the extra sugar in it
6. What most likely persuaded Jasper not to hand over the unsalted bread?
  *A. He pictured the diner's cook tasting it and losing trust
   B. He believed that bread without salt could make people sick
   C. He was afraid Mrs. Fitch would tell his aunt about it
   D. He knew the new batch would be ready by half past six
7. What did the diner's manager decide when Jasper called?
   A. To wait an hour for the new bread at no charge
   B. To cancel every future order from the bakery
   C. To take extra country loaves for the morning rush
  *D. To buy supermarket bread and rethink next week
8. What did Jasper do with the flat loaves?
   A. He sold them at half price with a sign explaining the mistake
  *B. He turned them into salted croutons and bread pudding slices
   C. He threw them out so no customer would buy them by accident
   D. He gave them to the sandwich shop along with the country loaves
9. How did Aunt Greta's view of the flat loaves differ from Jasper's?
   A. She would have thrown them out instead of making croutons
   B. She would have given them to the diner free of charge
  *C. She would have sold them, since unsalted bread harms no one
   D. She would have sold them at half price with a sign
10. What does the ending most likely suggest about Jasper's choice?
   A. It won back the diner's standing order within a few weeks
   B. It made Aunt Greta decide to let him run the bakery alone
   C. It taught him to follow his aunt's advice the next time
  *D. It cost the bakery a customer, and he still stood by it
