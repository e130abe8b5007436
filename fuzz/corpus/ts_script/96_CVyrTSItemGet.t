CQelTSTrigger
{
    tid = "96";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSItemGet
            {
                idx = "-1";
            }
        }
    }
}
