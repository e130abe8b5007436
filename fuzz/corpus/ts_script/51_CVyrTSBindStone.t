CQelTSTrigger
{
    tid = "51";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSBindStone
            {
            }
        }
    }
}
