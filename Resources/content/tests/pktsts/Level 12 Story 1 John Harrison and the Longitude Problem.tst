1. According to the passage, how could a trained navigator find a ship's latitude?
   A. By comparing the ship's clock with a clock set to home-port time
   B. By measuring the angle between the moon and a particular bright star
   C. By counting the days since the ship had left its home port
  *D. By measuring the height of the sun at noon or the Pole Star at night
2. If a ship's local time differs from the time at its home port by two hours, how far east or west of home is it?
   A. Fifteen degrees of longitude
  *B. Thirty degrees of longitude
   C. Forty-five degrees of longitude
   D. Sixty degrees of longitude
3. Why were the best pendulum clocks of the time unreliable at sea?
   A. Their heavy cases were too large to mount safely below the deck
   B. Salt air rusted their gears within the first weeks of a voyage
  *C. A ship's motion upset the swing, and heat and damp altered the rate
   D. Sailors had no way to wind them without stopping the pendulum
4. What event gave the search for longitude fresh urgency in the early 1700s?
  *A. Four warships were wrecked on the Isles of Scilly in 1707
   B. A fleet ran out of water while searching for Jamaica in 1707
   C. A trial voyage with a new clock to Lisbon failed in 1714
   D. A navy ship carrying the first prize sank near Lisbon in 1714
5. What was the main drawback of the lunar distance method, according to the passage?
   A. The moon could rarely be seen clearly from the deck of a moving ship
  *B. It required precise instruments, good tables and hours of calculation
   C. It worked only in the waters near Britain, where its tables were made
   D. It depended on a pendulum clock that the ship's motion disturbed
6. What does the word "vindication" most likely mean as it is used in the passage?
   A. A payment of the remaining prize money to his family
   B. A legal appeal made to the king on the inventor's behalf
  *C. Clear proof that his claims had been right all along
   D. A copy of his design made by another skilled craftsman
7. What insight led Harrison to set aside his large clocks and build the small H4?
   A. Parts of wood had proved far more dependable at sea than parts of brass
  *B. A small balance beating quickly would keep time better than a big one
   C. The Board would pay only for a timekeeper small enough for a pocket
   D. A heavier case could shield a pendulum from the motion of the waves
8. Why did Harrison not receive the full prize after H4's first trial?
   A. H4 had lost several minutes by the time the ship reached Jamaica
   B. Harrison refused to send the watch on a second voyage to Barbados
   C. The king canceled the prize once Parliament had paid for the trial
  *D. The Board doubted the result and kept adding new conditions
9. What can the reader infer about why the Board was slow to accept H4?
  *A. Some of its members were astronomers who backed the rival lunar method
   B. Its members believed a carpenter could not have built the watch himself
   C. Its members suspected that William had reset the watch during the voyage
   D. Its members thought the watch would cost too much for the navy to buy
10. Which statement best describes how the passage connects Harrison's work to the present day?
   A. Modern ships still carry copies of H4 as a backup to their electronics
   B. Satellites have made exact time unimportant for finding a position
  *C. Satellite navigation also depends on knowing the time very precisely
   D. The lunar distance method is still taught as a check on satellites
