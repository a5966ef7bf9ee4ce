1. What was papyrus made from?
  *A. Pressed strips of a plant from the Nile
   B. Clay pressed flat on the riverbank
   C. Thin strips of bamboo tied together in rows
   D. Silk that was stretched and dried
2. What did Cai Lun mash up in water to make paper?
   A. Wood chips, rags, and strips of silk
   B. Old rags, animal skins, and strips of bamboo
  *C. Tree bark, rags, and old fishing nets
   D. Tree bark, clay, and strips of silk
3. Why was Cai Lun's paper better than the older writing materials?
   A. It was waterproof and would not tear
  *B. It was light, thin, and cheap to make
   C. It was thick enough to use on both sides
   D. It was made from strips of silk
4. What are the fibers in wood?
   A. Tiny holes in the moving screen of the machine
   B. Chemicals used to cook the wood chips into pulp
   C. Small chips about the size of a postage stamp
  *D. Tiny threads that lock together to make paper
5. What is pulp?
  *A. A wet mush of water and wood fibers
   B. The bark that is stripped off the logs
   C. A giant roll of wet, unfinished paper
   D. The ink that is washed out of old paper
6. What happens when the pulp is sprayed onto the moving screen?
   A. Fibers fall through, and the water stays on top
   B. The screen cuts the pulp into small sheets
  *C. Water drains out, and the fibers form a mat
   D. Heated rollers dry the pulp into wood chips
7. What is the job of the big heated rollers?
   A. To squeeze the first water out
   B. To bleach the pulp a bright white
   C. To wind the paper into a roll
  *D. To dry out the wet mat of fibers
8. Why can paper be recycled only a handful of times?
  *A. The fibers get a little shorter each time
   B. The ink can never be completely washed out
   C. The pulp loses its water each time
   D. Chemicals make the fibers turn to dust
9. What is this article mostly about?
   A. How Cai Lun became famous in ancient China
  *B. How plant fibers are made into sheets of paper
   C. How people wrote before paper was invented
   D. How recycling paper saves trees
